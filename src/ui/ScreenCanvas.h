// The interface's canvases: laid out at the design size and scaled with the window, halfway
// between its width and its height, so that every layer of the interface keeps one scale.
#pragma once

namespace rt {
class Canvas;
class GameObject;
}  // namespace rt

namespace Brimlet {

/// The popups' canvas sorts over the lobby's and the puzzle's interface (0).
constexpr int kPopupsSortingOrder = 10;

rt::Canvas* AddScreenCanvas(rt::GameObject* go, int sortingOrder = 0);

}  // namespace Brimlet
