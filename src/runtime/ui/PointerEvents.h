// What the event system tells interface components about a pointer, and the handler interfaces a
// component implements to hear it. A pointer's events go to the object hit or, failing that, to
// its nearest parent with a handler of that kind.
#pragma once

#include "runtime/Math.h"

namespace rt {

class Camera;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;       ///< pixels from the lower left
    Vec2 delta;          ///< since the pointer's last event
    Vec2 pressPosition;  ///< where it went down
    const Camera* camera = nullptr;  ///< the camera of the canvas pressed; none for an overlay
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Told when the pointer that went down on it comes up, wherever that is.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Told when a pointer comes up over the object it went down on, without having dragged.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Dragging starts once a pressed pointer has moved the event system's threshold.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A pointer went down on it or inside it, and may start a drag (a moving list stops here).
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace rt
