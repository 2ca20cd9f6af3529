/*
 * Runs the home interface's refresh and slide, and gives lobby elements their shared child lookup
 * and press handling. Show and Hide record the wanted state and start a routine, which a frame
 * later compares it with the state last played and animates only on a difference. Several calls in
 * one frame therefore settle on the last one.
 */
#include "lobby/LobbyUI.h"

#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "lobby/LobbyUIButtons.h"
#include "lobby/LobbyUICrossPromotion.h"
#include "lobby/LobbyUILevelBall.h"
#include "shop/LobbyUIPiggyBank.h"
#include "shop/LobbyUIStarterPack.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Button.h"
#include "services/AppEventManager.h"
#include "sound/SoundManager.h"
#include "ui/CoverManager.h"

namespace Brimlet {

rt::Transform* FindChild(const rt::Component& from, std::string_view path) { return from.transform()->Find(path); }

rt::GameObject* ChildObject(const rt::Component& from, std::string_view path) {
    rt::Transform* child = FindChild(from, path);
    return child ? child->gameObject() : nullptr;
}

void ReportLobbyButton(const std::string& strButton) { AppEventManager::LOBBY_BUTTON_CLICKED(strButton); }

void LobbyUIElementButton::BrimAwake() {
    if (!button) button = gameObject()->GetComponent<rt::Button>();
    // The handle lets a press that comes after this element is gone do nothing; the virtual call
    // reaches the derived button's action.
    if (button) button->onClick.Subscribe([self = rt::Handle<LobbyUIElementButton>(this)] {
        if (self) self->OnClickButton();
    });
}

void LobbyUIElementButton::OnClickButton() { PlayButtonClick(); }

void LobbyUI::BrimAwake() {
    if (!anim) anim = gameObject()->GetComponent<rt::Animator>();
    if (arrLobbyUIElement.empty())
        for (LobbyUIElementBase* element : gameObject()->GetComponentsInChildren<LobbyUIElementBase>(true))
            arrLobbyUIElement.emplace_back(element);
}

void LobbyUI::Show() {
    if (LobbyUILevelBall* level = GetUI<LobbyUILevelBall>()) level->Show();
    if (LobbyUICrossPromotion* promotion = GetUI<LobbyUICrossPromotion>()) promotion->CheckValid();
    if (LobbyUIPiggyBank* piggyBank = GetUI<LobbyUIPiggyBank>()) piggyBank->CheckValid();
    if (LobbyUIStarterPack* starterPack = GetUI<LobbyUIStarterPack>()) starterPack->CheckValid();
    if (LobbyUITasks* tasks = GetUI<LobbyUITasks>()) tasks->CheckValid();
    // The base Show comes before StartAnimation, which starts nothing while the object is
    // inactive.
    DisplayMonoBehaviour::Show();
    _eReservedVisibleState = E_VisibleState::SHOW;
    StartAnimation();
}

void LobbyUI::Hide() {
    _eReservedVisibleState = E_VisibleState::HIDE;
    StartAnimation();
}

// Records HIDE as already played, so the next Show finds a difference and slides in.
void LobbyUI::HideImmediately() {
    DisplayMonoBehaviour::Hide();
    _eVisibleState = E_VisibleState::HIDE;
}

void LobbyUI::StartAnimation() {
    if (gameObject()->activeInHierarchy()) StartRoutine(Animate());
}

rt::Routine LobbyUI::Animate() {
    co_await rt::NextFrame{};
    // With SHOW wanted and NONE played, the first routine plays the move-in and records SHOW; a
    // second one then finds them equal and does nothing.
    if (_eReservedVisibleState == E_VisibleState::HIDE && _eVisibleState != E_VisibleState::HIDE) {
        // The cover goes up before the slide-out starts, and the callback takes it down, unless
        // the cover manager has gone by then.
        CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::LOBBY_UI_DISPLAY, false);
        AnimationPlayer::PlayAnimator(anim.Get(), kMoveOut, [] {
            if (CoverManager::HasInstance()) CoverManager::Instance()->Hide(CoverManager::E_Type::LOBBY_UI_DISPLAY);
        });
        // Set as the slide starts, so eVisibleState() already reports HIDE while the interface is
        // still moving.
        _eVisibleState = E_VisibleState::HIDE;
    } else if (_eReservedVisibleState == E_VisibleState::SHOW && _eVisibleState != E_VisibleState::SHOW) {
        AnimationPlayer::PlayAnimator(anim.Get(), kMoveIn);
        _eVisibleState = E_VisibleState::SHOW;
    }
}

}  // namespace Brimlet
