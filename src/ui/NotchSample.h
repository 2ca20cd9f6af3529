// An overlay that shows its portrait or its landscape picture by the screen's current shape.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class GameObject;
class RectTransform;
class Transform;
}  // namespace rt

namespace Brimlet {

class NotchSample : public rt::Component {
public:
    /// Set in the scene; either may be absent.
    rt::Handle<rt::GameObject> imgPortrait, imgLandscape;
    rt::Handle<rt::RectTransform> rectTransform;

    /// Takes its layout transform and shows the picture of the current shape.
    void Start() override;
    /// Follows a change of the screen's size.
    void Update() override;

    /// Moves under `parent` at the same world position, unscaled and without offsets.
    void Initialize(rt::Transform* parent);
    void Show();
    void Hide();
    /// Records the size; portrait when narrower than high, else landscape (a square included).
    void OnScreenSizeChanged();

private:
    int width_ = 0, height_ = 0;
};

}  // namespace Brimlet
