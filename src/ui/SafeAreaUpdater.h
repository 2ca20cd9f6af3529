// Fits an interface panel into the screen's safe area, away from notches and rounded corners.
// The panel is fitted once, when it is created.
#pragma once

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace rt {
class RectTransform;
}

namespace Brimlet {

class SafeAreaUpdater : public rt::Component {
public:
    rt::Handle<rt::RectTransform> rectTransform;

    /// Stretches the panel over its parent, then fits it to the current screen.
    void Awake() override;
    /// Takes the panel's layout transform and stretches it over its parent.
    void Initialize();
    /// Anchors the panel to `safeArea` unless it has the screen's shape (or `forceUpdate`).
    void UpdateSafeArea(int screenWidth, int screenHeight, rt::Rect safeArea, bool forceUpdate);
    /// The long side divided by the short side; 0 for an empty size.
    static float CalcAspectRatio(float width, float height);
};

}  // namespace Brimlet
