// Routes pointers to the interface: each frame it reads the touches, finds the topmost graphic
// that takes pointers under each across all canvases, and tells the handlers (PointerEvents.h)
// of presses, releases, clicks and drags. One is current per engine; a canvas makes one when
// none exists.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/ui/PointerEvents.h"

namespace rt {

class Camera;
class Canvas;
class GameObject;
class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem : public Component {
public:
    float dragThreshold = 10;  ///< pixels a pressed pointer moves before it drags

    /// The enabled event system that routes pointers, or none.
    static EventSystem* current();
    /// Makes an event system at the root of the scene being built when none is enabled.
    static void EnsureExists();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The graphics under a screen point that take pointers, the topmost first.
    std::vector<RaycastHit> Raycast(Vec2 screen) const;
    /// Whether a pointer (any, for -1) is over a graphic that takes pointers this frame.
    bool IsPointerOverUI(int pointerId = -1) const;
    /// The topmost interface object under a pointer this frame, or none.
    GameObject* CurrentHit(int pointerId = 0) const;

private:
    struct Pointer {
        int id = 0;
        Handle<GameObject> hit;
        Handle<GameObject> pressed;  // told of the release
        Handle<GameObject> click;    // told of the click when released over it
        Handle<GameObject> drag;
        Handle<Canvas> canvas;       // whose camera the pointer is seen through
        Vec2 pressPosition, lastPosition;
        bool dragging = false;
        bool clickable = false;
        bool seen = false;           // still among the touches this frame
    };

    Pointer& PointerFor(int id);
    PointerEvent EventFor(const Pointer& p, Vec2 position) const;
    void Press(Pointer& p, Vec2 position);
    void Move(Pointer& p, Vec2 position);
    void Release(Pointer& p, Vec2 position, bool canClick);

    std::vector<Pointer> pointers_;
};

}  // namespace rt
