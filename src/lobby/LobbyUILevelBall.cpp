/*
 * Leads from the lobby into a puzzle level. Both the level button and the bonus button end in
 * OpenLevelStartPopup, which guards the pressed button, waits for the start popup and, on play,
 * changes the scene. The level button first checks for a life and offers the life shop without
 * one; the bonus button asks the special tasks for a level. Once no level is left, the lock covers
 * the ball and its click leads to the coming-soon box.
 */
#include "lobby/LobbyUILevelBall.h"

#include <string>

#include "lobby/PopupCrossPromotion.h"
#include "shop/PopupLifeShop.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "puzzle/scene/PopupGameStart.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "services/AppEventManager.h"
#include "sound/SoundManager.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/CaptureBlurredBG.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "userdata/LifeManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void OpenLevelStartPopup(const rt::Handle<rt::Button>& button, Enum_LevelType type, int specialLevel) {
    // Disabled before the popup is requested, because the popup arrives later through Then and a
    // second tap in between would request another. Each way out of the callbacks enables it again.
    if (button) button->SetEnabled(false);
    PopupManager::Instance()->Show<PopupGameStart>().Then([button, type, specialLevel](rt::Handle<PopupGameStart> popup) {
        if (!popup) {
            // Never left disabled by a popup that could not load.
            if (button) button->SetEnabled(true);
            return;
        }
        // The popup answers with whether the player chose to play. The button is enabled on both
        // answers, before the early return, so cancelling leaves it usable.
        popup->Set(type, [button](bool bPlay) {
            if (button) button->SetEnabled(true);
            if (!bPlay) return;
            CaptureBlurredBG* blurred = CaptureBlurredBG::Instance();
            // Kept as one step because it has two callers: with a blur object it is handed to
            // CaptureBG as the callback, and without one it runs directly, so a lobby lacking the
            // blur can still reach the puzzle.
            const auto toPuzzle = [] {
                SoundManager::Instance()->lobby().bgm().Stop();
                SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_INGAME);
                AppEventManager::INITIAL_LAUNCH_FUNNEL_1("09. Lobby Tutorial Ended");
                AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1("09. Lobby Tutorial Ended");
                AppEventManager::InitialBrimAppEvent(8);
            };
            if (blurred) blurred->CaptureBG(toPuzzle);
            else toPuzzle();
        }, specialLevel, 0);
    });
}

void LobbyUILevelBall::BrimAwake() {
    LobbyUIElementButton::BrimAwake();
    if (!textLevel) textLevel = ChildComponent<rt::Text>(*this, "Number");
    if (!lockObject) lockObject = ChildObject(*this, "Lock");
    if (!_buttonLock) _buttonLock = ChildComponent<rt::Button>(*this, "Lock");
    if (!goBonusLevelButton) goBonusLevelButton = ChildObject(*this, "Bonus");
    if (_buttonLock) _buttonLock->onClick.Subscribe([self = rt::Handle<LobbyUILevelBall>(this)] {
        if (self) self->OnClickLock();
    });
}

void LobbyUILevelBall::Show() {
    const CommonData& common = UserData::Instance().commonData();
    // Only a playable state writes the number and requests the level's data. Otherwise the old
    // number stays under the lock.
    if (common.IsAbleToPlay()) {
        if (lockObject) lockObject->SetActive(false);
        SetLevelText();
        LevelDataLoader::LoadLevelData(common.level, nullptr, Enum_LevelType::Normal, nullptr);
    } else if (lockObject) {
        lockObject->SetActive(true);
    }
    // Outside the branches above, since a bonus level can be open even when no normal level is
    // left.
    CheckBonusLevel();
}

void LobbyUILevelBall::SetLevelText() {
    if (textLevel) textLevel->SetText(std::to_string(UserData::Instance().commonData().level));
}

void LobbyUILevelBall::CheckBonusLevel() {
    if (goBonusLevelButton) goBonusLevelButton->SetActive(UserData::Instance().specialTaskData().IsAvailableSpecialLevel());
}

void LobbyUILevelBall::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    // A life is only checked for here, not taken. The -1 passed on means that no special level is
    // meant.
    if (LifeManager::Instance()->CheckLifeAvailable()) {
        ReportLobbyButton("Level Start");
        OpenStartPopup(Enum_LevelType::Normal, -1);
    } else {
        ReportLobbyButton("No Life-Level Start");
        (void)PopupManager::Instance()->Show<PopupLifeShop>();
    }
}

void LobbyUILevelBall::OpenStartPopup(Enum_LevelType type, int specialLevel) { OpenLevelStartPopup(button, type, specialLevel); }

void LobbyUILevelBall::OnClickLock() {
    PlayButtonClick();
    ShowComingSoonPopup();
}

void LobbyUILevelBall::ShowComingSoonPopup() {
    PopupManager::Instance()->Show<PopupCommon>().Then([](rt::Handle<PopupCommon> box) {
        if (!box) return;
        box->OneButton(LocalString("ComingSoon_Subtitle"));
        box->SetTitleWithId("ComingSoon");
        // Runs when the box hides, so the promotion follows the coming-soon message instead of
        // covering it.
        box->delegateOnHide = [] { (void)PopupManager::Instance()->Show<PopupCrossPromotion>(); };
    });
}

// Subscribes in Awake, as this is a plain component without the lobby elements' BrimAwake.
void LobbyUIBonusLevelBall::Awake() {
    if (!button) button = gameObject()->GetComponent<rt::Button>();
    if (button) button->onClick.Subscribe([self = rt::Handle<LobbyUIBonusLevelBall>(this)] {
        if (self) self->OnClickSpecialLevelBall();
    });
}

void LobbyUIBonusLevelBall::OnClickSpecialLevelBall() {
    int level = -1;
    // The level is asked for on each click rather than remembered. When none is left the button
    // hides itself, which covers a special level that closed after the ball was last refreshed.
    if (UserData::Instance().specialTaskData().TryGetFirstSpecialLevel(level)) OpenStartPopup(level);
    else gameObject()->SetActive(false);
}

void LobbyUIBonusLevelBall::OpenStartPopup(int specialLevel) { OpenLevelStartPopup(button, Enum_LevelType::Special, specialLevel); }

}  // namespace Brimlet
