// The interface's canvases: laid out at the design size and scaled with the window, halfway
// between its width and its height, so that every layer of the interface keeps one scale.
#pragma once

#include <functional>

namespace rt {
class Camera;
class Canvas;
class GameObject;
}  // namespace rt

namespace Brimlet {

/// The popups' canvas sorts over the lobby's and the puzzle's interface (0).
constexpr int kPopupsSortingOrder = 10;

rt::Canvas* AddScreenCanvas(rt::GameObject* go, int sortingOrder = 0);

/// The camera of the interface layer, which the container scene holds: that scene sets `find` when
/// it is created, and the scenes under it ask here.
struct InterfaceCamera {
    static inline std::function<rt::Camera*()> find;
    /// None before the container scene or once it is gone.
    static rt::Camera* Get() { return find ? find() : nullptr; }
};

}  // namespace Brimlet
