/*
 * Slides a level button in and out by its local y and records whether it was clicked. Appear shows
 * the object, clears the click flag, writes the level and starts the slide in; Disappear only
 * slides the button out, and Hide ends the showing. Both slides share one tween handle, and the
 * owner hears of a click through the delegate.
 */
#include "shop/LevelBallInPopupReward.h"

#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "sound/SoundManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void LevelBallInPopupReward::BrimAwake() {
    DisplayMonoBehaviour::BrimAwake();
    if (!buttonLevelBall) buttonLevelBall = FindChildComponent<rt::Button>(transform(), "ButtonLevelBall");
    if (!textLevel) textLevel = FindChildComponent<rt::Text>(transform(), "ButtonLevelBall/Level");
    if (!rectTrans) rectTrans = dynamic_cast<rt::RectTransform*>(transform());
    // Depends on the button found above, so the order of these lookups matters.
    if (!rectTransImage && buttonLevelBall) rectTransImage = dynamic_cast<rt::RectTransform*>(buttonLevelBall->transform());
    const rt::Handle<LevelBallInPopupReward> self(this);
    if (buttonLevelBall) buttonLevelBall->onClick.Subscribe([self] {
        if (self) self->OnClick();
    });
}

void LevelBallInPopupReward::SetEnabled(bool enabled) {
    if (buttonLevelBall) buttonLevelBall->SetEnabled(enabled);
}

void LevelBallInPopupReward::Appear() {
    // A repeated call while the ball is shown must not restart the slide or forget a click.
    if (IsShowSelf()) return;
    const CommonData& common = UserData::Instance().commonData();
    if (!common.IsAbleToPlay()) {
        gameObject()->SetActive(false);
        return;
    }
    Show();
    _bClickLevelBall = false;
    if (textLevel) textLevel->SetText(Format("{0}", common.level));
    SlideButton(HIDE_Y, 0);
}

// Does not go through Hide, so the click flag can still be read after the slide out.
void LevelBallInPopupReward::Disappear() { SlideButton(0, HIDE_Y); }

void LevelBallInPopupReward::SlideButton(float from, float to) {
    if (!buttonLevelBall) return;
    rt::Transform* button = buttonLevelBall->transform();
    rt::Vec3 local = button->localPosition();
    local.y = from;
    // The start is set at once, so a slide that interrupts another jumps to its own start instead
    // of going on from where the button is.
    button->SetLocalPosition(local);
    // The running slide is stopped first; otherwise two tweens would write the same y.
    _slide.Kill();
    _slide = rt::Tweens::LocalMoveY(button, to, kSlideSeconds).SetEase(rt::Ease::InBack);
}

void LevelBallInPopupReward::Hide() {
    DisplayMonoBehaviour::Hide();
    _bClickLevelBall = false;
}

// Without rectTrans the plain transform position is returned, with no offset or size applied.
rt::Vec3 LevelBallInPopupReward::GetCenterPosition() const {
    if (!rectTrans) return transform()->position();
    const rt::Vec3 p = rectTrans->position();
    const rt::Vec2 a = rectTrans->anchoredPosition();
    const rt::Rect s = rectTransImage ? rectTransImage->rect() : rt::Rect{};
    return {p.x + a.x - s.width / 2, p.y + a.y + s.height / 2, p.z};
}

void LevelBallInPopupReward::OnClick() {
    SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_back_button_click);
    // Set before the delegate runs, so the delegate already reads isClickLevelBall as true.
    _bClickLevelBall = true;
    if (deleagteClickLevelBall) deleagteClickLevelBall();
}

}  // namespace Brimlet
