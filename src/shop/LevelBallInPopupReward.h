// The reward popup's level ball: a button that shows the player's next level. Boosters fly to
// it, and after a normal level clear it receives the rewards and goes on to the next level.
#pragma once

#include <functional>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/tween/Tween.h"

namespace rt {
class Button;
class RectTransform;
class Text;
}  // namespace rt

namespace Brimlet {

class LevelBallInPopupReward : public DisplayMonoBehaviour {
public:
    using DeleagteClickLevelBall = std::function<void()>;
    /// The button's local y when slid out.
    static constexpr float HIDE_Y = -300;
    static constexpr float kSlideSeconds = 0.2f;

    rt::Handle<rt::Button> buttonLevelBall;
    rt::Handle<rt::Text> textLevel;
    rt::Handle<rt::RectTransform> rectTrans;
    rt::Handle<rt::RectTransform> rectTransImage;
    DeleagteClickLevelBall deleagteClickLevelBall;

    /// Wires the button to the click.
    void BrimAwake() override;
    void SetEnabled(bool enabled);
    /// Slides the ball in with the current level; past the last level the ball is switched off.
    void Appear();
    /// Slides the button out; the ball stays shown.
    void Disappear();
    void Hide() override;
    rt::Vec3 GetCenterPosition() const;
    bool isClickLevelBall() const { return _bClickLevelBall; }
    void OnClick();

private:
    void SlideButton(float from, float to);

    bool _bClickLevelBall = false;
    rt::TweenHandle _slide;
};

}  // namespace Brimlet
