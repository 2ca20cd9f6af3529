/*
 * Turns the frame's touches into handler calls. Update first rebuilds the layouts, then raycasts
 * each touch and passes it by phase to Press, Move or Release, with a Pointer record carrying the
 * state from frame to frame. Press fixes which objects will hear of the release, click and drag;
 * Move decides when a press becomes a drag; Release clears the record before telling those
 * objects. Only the event system enabled last does this work.
 */
#include "runtime/ui/EventSystem.h"

#include <algorithm>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/LayoutRebuilder.h"
#include "runtime/ui/PointerEvents.h"
#include "runtime/ui/RectTransform.h"

namespace rt {
namespace {

// Kept in the order of enabling, so the last entry is the current one and disabling it hands over
// to the one before.
std::vector<Handle<EventSystem>>& Enabled() {
    static std::vector<Handle<EventSystem>> list;
    return list;
}

// The nearest object from `from` upwards with a live component of kind T.
template <class T>
T* FindHandler(GameObject* from, GameObject** owner = nullptr) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
        for (Component* c : t->gameObject()->components())
            if (auto* h = dynamic_cast<T*>(c); h && c->isActiveAndEnabled() && !c->IsDestroying()) {
                if (owner) *owner = t->gameObject();
                return h;
            }
    return nullptr;
}

// A handler on the object itself, not on a parent: a target that lost its handler since the press
// must not pass the call upwards. For a destroyed object both pointers are null, and so is the
// result.
template <class T>
T* HandlerOn(const Handle<GameObject>& object) {
    GameObject* go = object.Get();
    GameObject* owner = nullptr;
    T* h = FindHandler<T>(go, &owner);
    return owner == go ? h : nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& list = Enabled();
    std::erase_if(list, [](const Handle<EventSystem>& h) { return !h || h->IsDestroying(); });
    return list.empty() ? nullptr : list.back().Get();
}

void EventSystem::EnsureExists() {
    if (current()) return;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() { Enabled().emplace_back(this); }

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Handle<EventSystem>& h) { return h.Get() == this; });
    pointers_.clear();
}

std::vector<RaycastHit> EventSystem::Raycast(Vec2 screen) const {
    std::vector<RaycastHit> out;
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : Canvas::RootCanvasesTopFirst()) {
        // One buffer serves all the canvases. They come topmost first, so the front of the result
        // is the topmost hit.
        graphics.clear();
        canvas->Raycast(screen, graphics);
        for (Graphic* g : graphics) out.push_back({g, g->gameObject(), canvas});
    }
    return out;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    for (const Pointer& p : pointers_)
        if ((pointerId < 0 || p.id == pointerId) && p.hit) return true;
    return false;
}

GameObject* EventSystem::CurrentHit(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return p.hit.Get();
    return nullptr;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    // Growing the list can move the other records, so a reference from an earlier call must not be
    // kept across this one.
    Pointer& p = pointers_.emplace_back();
    p.id = id;
    return p;
}

PointerEvent EventSystem::EventFor(const Pointer& p, Vec2 position) const {
    PointerEvent e;
    e.pointerId = p.id;
    e.position = position;
    // Measured from lastPosition, so that must be updated only after the frame's events have been
    // built.
    e.delta = position - p.lastPosition;
    e.pressPosition = p.pressPosition;
    e.camera = p.canvas ? p.canvas->eventCamera() : nullptr;
    e.dragging = p.dragging;
    return e;
}

void EventSystem::Update() {
    // Other enabled event systems stay idle, otherwise each touch would be handled twice.
    if (current() != this) return;
    // Hits must see this frame's layout, not the one drawn last frame.
    for (Canvas* canvas : Canvas::RootCanvasesTopFirst()) LayoutRebuilder::ForceRebuild(*canvas->rectTransform());
    for (Pointer& p : pointers_) p.seen = false;
    // Handlers may change the touches' owners; copy what this frame holds.
    const std::vector<Touch> touches = Engine::Current().input().touches();
    for (const Touch& touch : touches) {
        Pointer& p = PointerFor(touch.fingerId);
        p.seen = true;
        const std::vector<RaycastHit> hits = Raycast(touch.position);
        // The hit is refreshed every frame, but the canvas is set only when the touch begins, so a
        // drag keeps the camera it started with even over another canvas.
        p.hit = hits.empty() ? nullptr : hits.front().gameObject;
        switch (touch.phase) {
            case TouchPhase::Began:
                p.canvas = hits.empty() ? nullptr : hits.front().canvas;
                Press(p, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(p, touch.position);
                break;
            case TouchPhase::Ended:
                // Applies the last stretch of movement first: it may still start a drag and so
                // rule out the click.
                Move(p, touch.position);
                Release(p, touch.position, true);
                break;
            case TouchPhase::Canceled:
                // A cancelled touch still sends the up and the end of a drag, but no click.
                Release(p, touch.position, false);
                break;
        }
    }
    // An ended touch keeps its record for the rest of its frame, so CurrentHit still answers; it
    // goes in the first update whose touches no longer include it.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen; });
}

// Handlers run game code that may destroy objects, so targets are kept as handles and re-read.
void EventSystem::Press(Pointer& p, Vec2 position) {
    p.pressPosition = p.lastPosition = position;
    p.dragging = false;
    p.clickable = true;
    GameObject* hit = p.hit.Get();
    GameObject *down = nullptr, *click = nullptr, *drag = nullptr;
    FindHandler<PointerDownHandler>(hit, &down);
    FindHandler<PointerClickHandler>(hit, &click);
    FindHandler<DragHandler>(hit, &drag);
    // An object that takes clicks but not presses still counts as pressed, so it hears the release
    // if it has an up handler.
    p.pressed = down ? down : click;
    p.click = click;
    p.drag = drag;
    const Handle<GameObject> pressed = down;
    // Sent on touch, before any movement, which lets a carousel stop its snap speed under the
    // finger.
    if (auto* d = HandlerOn<DragHandler>(p.drag)) d->OnPotentialDrag(EventFor(p, position));
    if (auto* d = HandlerOn<PointerDownHandler>(pressed)) d->OnPointerDown(EventFor(p, position));
}

void EventSystem::Move(Pointer& p, Vec2 position) {
    // With nothing to drag, the pointer may wander any distance and still click, provided it is
    // released over the same click target.
    if (!p.drag) {
        p.lastPosition = position;
        return;
    }
    if (!p.dragging) {
        const Vec2 moved = position - p.pressPosition;
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and does not. lastPosition stays at the press
        // until then, so the first OnDrag's delta covers the whole way.
        if (moved.x * moved.x + moved.y * moved.y < dragThreshold * dragThreshold) return;
        p.dragging = true;
        p.clickable = false;
        // A drag that starts on a button belongs to the scroll view around it: the button lets go.
        if (p.pressed && p.pressed != p.drag) {
            const Handle<GameObject> pressed = p.pressed;
            // Cleared before the call, so Release does not send a second up to the same object.
            p.pressed.Reset();
            if (auto* up = HandlerOn<PointerUpHandler>(pressed)) up->OnPointerUp(EventFor(p, position));
        }
        if (auto* d = HandlerOn<DragHandler>(p.drag)) d->OnBeginDrag(EventFor(p, position));
    }
    if (position != p.lastPosition)
        if (auto* d = HandlerOn<DragHandler>(p.drag)) d->OnDrag(EventFor(p, position));
    p.lastPosition = position;
}

void EventSystem::Release(Pointer& p, Vec2 position, bool canClick) {
    // Built before the reset below, so the handlers still see whether the pointer was dragging.
    // The targets are copied for the same reason.
    const PointerEvent event = EventFor(p, position);
    const Handle<GameObject> pressed = p.pressed, click = p.click, drag = p.drag;
    const bool clickable = canClick && p.clickable;
    const bool dragging = p.dragging;
    GameObject* clickNow = nullptr;
    // Looked up from what lies under the pointer now. Pressing a button's label and releasing on
    // its background still clicks, since both lead up to the same object.
    FindHandler<PointerClickHandler>(p.hit.Get(), &clickNow);
    p.pressed.Reset();
    p.click.Reset();
    p.drag.Reset();
    p.dragging = false;
    if (auto* up = HandlerOn<PointerUpHandler>(pressed)) up->OnPointerUp(event);
    // The check on click matters: without it, no target at the press and none now would compare
    // equal.
    if (clickable && click && clickNow == click.Get())
        if (auto* c = HandlerOn<PointerClickHandler>(click)) c->OnPointerClick(event);
    if (dragging)
        if (auto* d = HandlerOn<DragHandler>(drag)) d->OnEndDrag(event);
}

}  // namespace rt
