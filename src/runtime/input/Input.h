// Touches, the mouse as a touch, keys and typed text, as seen during one frame. The backend
// feeds events in at the input step; the game reads them through the static facade.
#pragma once

#include <string>
#include <vector>

#include "runtime/Math.h"

namespace rt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       ///< pixels from the lower left
    Vec2 deltaPosition;  ///< since the last frame
    TouchPhase phase = TouchPhase::Began;
    bool endsNextFrame = false;  ///< lifted in the frame it went down: seen as Began, then Ended
};

enum class KeyCode { Escape, Return, Backspace, Space, Left, Right, Up, Down, Tab, F1, F2, Count };

class InputState {
public:
    /// Ends the last frame's events: finished touches go, new ones become stationary.
    void BeginFrame();
    void PointerDown(int fingerId, Vec2 position);
    void PointerMove(int fingerId, Vec2 position);
    void PointerUp(int fingerId, Vec2 position);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void TypeText(const std::string& utf8) { typed_ += utf8; }
    void SetComposition(std::string utf8) { composition_ = std::move(utf8); }

    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    /// Text typed this frame, UTF-8.
    const std::string& inputString() const { return typed_; }
    /// Text being composed by an input method (Korean, Japanese), not yet typed.
    const std::string& compositionString() const { return composition_; }

private:
    struct Key {
        bool down = false, held = false, up = false;
    };
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    Touch* Find(int fingerId);

    std::vector<Touch> touches_;
    Key keys_[static_cast<size_t>(KeyCode::Count)];
    std::string typed_;
    std::string composition_;
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    /// The first finger (or the left mouse button): went down, is down, came up this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static const std::string& inputString();
    static const std::string& compositionString();
};

}  // namespace rt
