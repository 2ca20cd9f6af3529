/*
 * Keeps the touch, key and text state that the game sees during one frame. BeginFrame has to run
 * before the frame's events are fed in: it retires what ended, then the pointer and key handlers
 * record what is new. The static Input functions only read this state from the current engine.
 * Touches stay in order of arrival, and the first one doubles as the mouse.
 */
#include "runtime/input/Input.h"

#include <algorithm>

#include "runtime/Engine.h"

namespace rt {

void InputState::BeginFrame() {
    // Must come before the loop below, which may set Ended: in the other order a short tap would
    // vanish without its end being seen.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = t.endsNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        t.endsNextFrame = false;
        t.deltaPosition = {};
    }
    // Only the edges are cleared; held lasts until KeyUp.
    for (Key& k : keys_) k.down = k.up = false;
    typed_.clear();
}

Touch* InputState::Find(int fingerId) {
    // Finished touches are skipped, so a finger that lifts and lands again in one frame gets a
    // second entry with the same id.
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

void InputState::PointerDown(int fingerId, Vec2 position) {
    if (Find(fingerId)) return;
    touches_.push_back({fingerId, position, {}, TouchPhase::Began});
}

void InputState::PointerMove(int fingerId, Vec2 position) {
    Touch* t = Find(fingerId);
    if (!t || t->endsNextFrame) return;
    // Several moves in a frame add up: from 10 to 14 to 17 gives a delta of 7.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // Began is kept, or a press that moves at once would never be seen as a press.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::PointerUp(int fingerId, Vec2 position) {
    Touch* t = Find(fingerId);
    if (!t || t->endsNextFrame) return;
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // A tap that begins and ends within one frame is still seen as Began this frame; it ends next.
    if (t->phase == TouchPhase::Began) t->endsNextFrame = true;
    else t->phase = TouchPhase::Ended;
}

void InputState::KeyDown(KeyCode key) {
    Key& k = keys_[Index(key)];
    // Repeated key-down events while the key is held do not count as new presses.
    if (!k.held) k.down = true;
    k.held = true;
}

void InputState::KeyUp(KeyCode key) {
    Key& k = keys_[Index(key)];
    if (k.held) k.up = true;
    k.held = false;
}

namespace {
const InputState& S() { return Engine::Current().input(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches();
    // The default Touch returned here has phase Began, so callers should check touchCount first.
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && !S().touches().empty() && S().touches().front().phase == TouchPhase::Began;
}
bool Input::GetMouseButton(int button) { return button == 0 && !S().touches().empty(); }
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && !S().touches().empty() && S().touches().front().phase == TouchPhase::Ended;
}
Vec2 Input::mousePosition() { return S().touches().empty() ? Vec2{} : S().touches().front().position; }
bool Input::GetKeyDown(KeyCode key) { return S().GetKeyDown(key); }
bool Input::GetKey(KeyCode key) { return S().GetKey(key); }
bool Input::GetKeyUp(KeyCode key) { return S().GetKeyUp(key); }
const std::string& Input::inputString() { return S().inputString(); }
const std::string& Input::compositionString() { return S().compositionString(); }

}  // namespace rt
