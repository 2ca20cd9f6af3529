// The player's own portrait: three more faces, and a slide with a fade in and out.
#pragma once

#include "characters/Character2DFace.h"
#include "runtime/Math.h"
#include "runtime/tween/Tween.h"

namespace rt {
class CanvasGroup;
}

namespace Brimlet {

class Character2DFaceMe : public Character2DFace {
public:
    /// Seconds of the slide and of the fade.
    static constexpr float DELAY = 0.3f;
    /// How far left of its place the portrait starts its slide.
    static constexpr float APPEAR_OFFSET = 300;

    rt::Handle<rt::GameObject> goSmile, goSurprise, goSad;
    rt::Handle<rt::CanvasGroup> canvasGroup;

    // Called in this order, on the main thread.
    void Awake() override;  ///< records the start and appear positions

    /// "SMILE", "SURPRISE" and "SAD" here, then the base faces.
    void SetFace(std::string_view strFace) override;
    void ShowAnimation();
    void HideAnimation();

private:
    void Slide(float alphaFrom, float alphaTo, rt::Vec3 from, rt::Vec3 to);

    rt::Vec3 _vecStart{};
    rt::Vec3 _vecAppear{};
    rt::TweenHandle _fade, _move;
};

}  // namespace Brimlet
