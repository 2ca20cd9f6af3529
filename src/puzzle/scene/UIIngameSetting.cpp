/*
 * Runs the option panel: the gear opens and closes it, and its buttons switch music and sound or
 * ask for a quit. Init hides the panel, hooks the buttons once and copies the mute state into two
 * flags; the flags then drive the On and Off objects, the SoundManager and the stored settings.
 * Open and Close change _bOpened, the blocker and the game state's option-panel calls together.
 * The gear and the panel's buttons stay disabled after Init until SetEnable turns them on.
 */
#include "puzzle/scene/UIIngameSetting.h"

#include <utility>

#include "puzzle/engine/GameState.h"
#include "puzzle/scene/UIIngame.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "sound/SoundManager.h"
#include "userdata/PlayerPrefsManager.h"

namespace Brimlet {

namespace {

/// One axis of a transform's local scale towards `to`.
rt::TweenHandle ScaleAxis(rt::Transform* t, int axis, float to, float seconds) {
    // A handle, because the tween can outlive its transform: the getter then gives 0 and the
    // setter does nothing.
    const rt::Handle<rt::Transform> target(t);
    return rt::Tweens::Float(
               [target, axis] { return target ? (axis == 0 ? target->localScale().x : target->localScale().y) : 0.0f; },
               [target, axis](float v) {
                   if (!target) return;
                   // Only one component changes and the scale is read afresh, so the x and y
                   // tweens can run together.
                   rt::Vec3 s = target->localScale();
                   (axis == 0 ? s.x : s.y) = v;
                   target->SetLocalScale(s);
               },
               to, seconds)
        .SetTarget(t);
}

}  // namespace

void UIIngameSetting::Awake() {
    rt::Transform* root = transform();
    if (!mainPanel) mainPanel = FindChildObject(root, "Panel");
    if (!blocker) blocker = FindChildComponent<rt::Image>(root, "Blocker");
    if (!btnBlocker) btnBlocker = FindChildComponent<rt::Button>(root, "Blocker");
    if (!btnMain) btnMain = FindChildComponent<rt::Button>(root, "ButtonMain");
    if (!btnBgm) btnBgm = FindChildComponent<rt::Button>(root, "Panel/ButtonBGM");
    if (!btnSFX) btnSFX = FindChildComponent<rt::Button>(root, "Panel/ButtonSFX");
    if (!btnQuit) btnQuit = FindChildComponent<rt::Button>(root, "Panel/ButtonQuit");
    if (!imageBGMOn) imageBGMOn = FindChildObject(root, "Panel/ButtonBGM/On");
    if (!imageBGMOff) imageBGMOff = FindChildObject(root, "Panel/ButtonBGM/Off");
    if (!imageSFXOn) imageSFXOn = FindChildObject(root, "Panel/ButtonSFX/On");
    if (!imageSFXOff) imageSFXOff = FindChildObject(root, "Panel/ButtonSFX/Off");
}

void UIIngameSetting::OnDestroy() {
    _panelTweener.Kill();
    _blockerTweener.Kill();
    Unsubscribe();
}

void UIIngameSetting::Init() {
    _bOpened = false;
    SetActiveIf(mainPanel, false);
    if (blocker) blocker->gameObject()->SetActive(false);
    // A repeated Init without a Clear keeps the old subscriptions, so one click never runs its
    // handler twice.
    if (!_bSubscribed) {
        const rt::Handle<UIIngameSetting> self(this);
        // A missing button gives an empty token. The click handler copies the handle and the
        // method pointer, as it lives on after this local lambda is gone.
        const auto bind = [&self](const rt::Handle<rt::Button>& button, void (UIIngameSetting::*handler)()) {
            if (!button) return rt::EventToken{};
            return button->onClick.Subscribe([self, handler] {
                if (self) ((*self).*handler)();
            });
        };
        _blocker = bind(btnBlocker, &UIIngameSetting::OnBlockerButton);
        _main = bind(btnMain, &UIIngameSetting::OnMainButton);
        _bgm = bind(btnBgm, &UIIngameSetting::OnBGMButton);
        _sfx = bind(btnSFX, &UIIngameSetting::OnSFXButton);
        _quit = bind(btnQuit, &UIIngameSetting::OnQuitButton);
        _bSubscribed = true;
    }
    SetCurrentData();
    SetEnable(false);
}

// The flag makes a second call do nothing, as when OnDestroy follows Clear.
void UIIngameSetting::Unsubscribe() {
    if (!_bSubscribed) return;
    if (btnBlocker) btnBlocker->onClick.Unsubscribe(_blocker);
    if (btnMain) btnMain->onClick.Unsubscribe(_main);
    if (btnBgm) btnBgm->onClick.Unsubscribe(_bgm);
    if (btnSFX) btnSFX->onClick.Unsubscribe(_sfx);
    if (btnQuit) btnQuit->onClick.Unsubscribe(_quit);
    _bSubscribed = false;
}

void UIIngameSetting::Clear() { Unsubscribe(); }

void UIIngameSetting::SetEnable(bool enable) {
    // The blocker's button is left out, so a press beside an open panel still closes it.
    for (const rt::Handle<rt::Button>& button : {btnMain, btnBgm, btnSFX, btnQuit})
        if (button) button->SetEnabled(enable);
}

void UIIngameSetting::SetEnableItemMode(bool enable) { SetEnable(enable); }

void UIIngameSetting::SetCurrentData() {
    _bBGMEnalbed = !SoundManager::Instance()->bgmMute();
    _bSFXEnalbed = !SoundManager::Instance()->sfxMute();
    ShowSwitches();
}

void UIIngameSetting::ShowSwitches() {
    SetActiveIf(imageBGMOn, _bBGMEnalbed);
    SetActiveIf(imageBGMOff, !_bBGMEnalbed);
    SetActiveIf(imageSFXOn, _bSFXEnalbed);
    SetActiveIf(imageSFXOff, !_bSFXEnalbed);
}

void UIIngameSetting::OnMainButton() {
    // A disabled gear is ignored here too, so this handler cannot toggle the panel before
    // SetEnable(true).
    if (!btnMain || !btnMain->enabled()) return;
    if (_bOpened) Close();
    else Open();
}

void UIIngameSetting::Open() {
    _bOpened = true;
    if (blocker) blocker->gameObject()->SetActive(true);
    SetActiveIf(mainPanel, true);
    SetFadeInBlocker();
    SetShowPanel();
    GameState::Instance()->OpenOptionPanel();
}

void UIIngameSetting::SetFadeInBlocker() {
    if (!blocker) return;
    // Starts from 0 on each opening, so a fade cut short by Close leaves no trace; it ends at 0.4
    // after 0.6 seconds.
    blocker->color.a = 0;
    const rt::Handle<rt::Image> image = blocker;
    _blockerTweener = rt::Tweens::Fade([image] { return image ? image->color : rt::Color{}; },
                                       [image](rt::Color c) {
                                           if (image) image->color = c;
                                       },
                                       kBlockerAlpha, kBlockerFadeSeconds)
                          .SetTarget(blocker.Get());
}

void UIIngameSetting::SetShowPanel() {
    if (!mainPanel) return;
    rt::Transform* panel = mainPanel->transform();
    panel->SetLocalScale({0, 0, 1});
    // The width takes 0.4 seconds and overshoots 1 before settling, while the height is full after
    // 0.1.
    ScaleAxis(panel, 0, 1, 0.4f).SetEase(rt::Ease::OutBack);
    _panelTweener = ScaleAxis(panel, 1, 1, 0.1f).SetEase(rt::Ease::Linear);
    // Each button grows for 0.1 seconds after its delay, so they are full at 0.2, 0.25 and 0.3
    // seconds, before the panel's width settles.
    const float delays[] = {0.1f, 0.15f, 0.2f};
    const rt::Handle<rt::Button> buttons[] = {btnBgm, btnSFX, btnQuit};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        rt::Transform* t = buttons[i]->transform();
        t->SetLocalScale({0, 0, 1});
        rt::Tweens::Scale(t, rt::Vec3{1, 1, 1}, 0.1f).SetDelay(delays[i]);
    }
}

void UIIngameSetting::Close() {
    _bOpened = false;
    if (blocker) blocker->gameObject()->SetActive(false);
    SetActiveIf(mainPanel, false);
    std::exchange(_panelTweener, {}).Kill();
    std::exchange(_blockerTweener, {}).Kill();
    GameState::Instance()->CloseOptionPanel();
}

void UIIngameSetting::OnBlockerButton() {
    if (!_bOpened) return;
    _bOpened = false;
    Close();
}

void UIIngameSetting::OnQuitButton() {
    // The request goes out first; with no hook set it does nothing and the panel just closes.
    UIIngame::ForceToQuitGame();
    Close();
}

void UIIngameSetting::OnBGMButton() {
    _bBGMEnalbed = !_bBGMEnalbed;
    ShowSwitches();
    SoundManager& sound = *SoundManager::Instance();
    // The flag means audible and the manager takes mute, hence the negation. Switching off gives
    // flag false, mute true, no Play and a stored 0; switching on gives mute false, then the track
    // starts and 1 is stored.
    sound.SetBgmMute(!_bBGMEnalbed);
    if (_bBGMEnalbed) sound.game().bgm().Play(E_BGM::qvr_bgm_in);
    PlayerPrefsManager::SetInt(PlayerPrefsManager::BGM, _bBGMEnalbed ? 1 : 0);
    PlayGameButtonClick();
}

void UIIngameSetting::OnSFXButton() {
    _bSFXEnalbed = !_bSFXEnalbed;
    ShowSwitches();
    // Set before the click sound, so switching on is heard at once.
    SoundManager::Instance()->SetSfxMute(!_bSFXEnalbed);
    // Silent when the sound was just muted.
    PlayGameButtonClick();
    PlayerPrefsManager::SetInt(PlayerPrefsManager::SFX, _bSFXEnalbed ? 1 : 0);
}

}  // namespace Brimlet
