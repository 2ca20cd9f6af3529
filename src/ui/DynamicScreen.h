// Sizes its object's orthographic camera so that a 1920 by 1080 design keeps its full width on
// screens narrower than 16:9.
#pragma once

#include "runtime/Component.h"
#include "runtime/Routine.h"

namespace Brimlet {

class DynamicScreen : public rt::Component {
public:
    static constexpr float kDesignWidth = 1920.0f;
    static constexpr float kDesignHeight = 1080.0f;

    /// The camera is off while it is sized and on again a frame later.
    bool refreshEnabled = true;
    float PIXELS_TO_UNITS = 1.0f;

    /// Sizes the camera once, after the scene has set the fields.
    void Start() override;

    /// The orthographic size for a screen of `width` by `height` pixels.
    static float OrthographicSize(int width, int height, float pixelsToUnits);

private:
    rt::Routine EnableNextFrame();
};

}  // namespace Brimlet
