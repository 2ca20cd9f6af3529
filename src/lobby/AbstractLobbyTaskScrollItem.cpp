/*
 * Takes the player from a task card back to the episode in progress, and answers a purchase that
 * the coins do not cover. MoveToPlayingEpisode raises the cover and the move overlay, then hands
 * the rest to a routine on the lobby, which changes the house, reopens the task list and lowers
 * both again. The completion callback runs last, and a failed move skips it.
 */
#include "lobby/AbstractLobbyTaskScrollItem.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyUIButtons.h"
#include "puzzle/scene/PopupHowtoPlay.h"
#include "runtime/Routine.h"
#include "services/AppEventManager.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/CoverManager.h"
#include "ui/PopupManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

constexpr float kAfterMoveSeconds = 1.0f;

void ShowMoveOverlay(bool bShow) {
    if (SceneTransitionManagerRenew::HasInstance()) SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_MOVE_EPISODE, bShow);
}

void HideCover() {
    if (CoverManager::HasInstance()) CoverManager::Instance()->Hide(CoverManager::E_Type::MOVE_TO_PLAYING_EPISODE);
}

// Hosted by the lobby: the list is rebuilt on the way, which puts this card back in its pool.
rt::Routine MoveRoutine(int nEpisode, std::function<void()> onComplete) {
    // Everything below waits for the house; the overlay goes down on success and failure alike,
    // while the cover stays up on success until the list has settled.
    const bool bMoved = co_await Lobby::Instance()->SetEpisode(nEpisode);
    ShowMoveOverlay(false);
    if (!bMoved) {
        Debug::LogError(Format("The task list could not move to episode {0}", nEpisode));
        HideCover();
        co_return;
    }
    if (Lobby::Instance()->lobbyUI)
        if (LobbyUITasks* button = Lobby::Instance()->lobbyUI->GetUI<LobbyUITasks>()) button->ShowLobbyTasks();
    co_await rt::WaitForSeconds{kAfterMoveSeconds};
    HideCover();
    if (onComplete) onComplete();
}

}  // namespace

bool AbstractLobbyTaskScrollItem::IsPlayingEpisode() {
    UserData& user = UserData::Instance();
    return user.episode == user.commonData().highestEpisode;
}

void AbstractLobbyTaskScrollItem::MoveToPlayingEpisode(int nEpisode, std::function<void()> onComplete) {
    // Without a lobby nothing has been raised yet, so there is nothing to take down, and
    // onComplete is not called.
    if (!Lobby::HasInstance()) {
        Debug::LogError(Format("There is no lobby to move to episode {0}", nEpisode));
        return;
    }
    if (CoverManager::HasInstance()) CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::MOVE_TO_PLAYING_EPISODE, false);
    ShowMoveOverlay(true);
    Lobby::Instance()->StartRoutine(MoveRoutine(nEpisode, std::move(onComplete)));
}

void AbstractLobbyTaskScrollItem::LackCoin(const std::string& strId, int nPrice) {
    Debug::Log(Format("Not enough coins for {0}: {1}", strId, nPrice));
    // The popup arrives later, and its handle may be empty by then, hence the test inside the
    // callback.
    PopupManager::Instance()->Show<PopupHowtoPlay>().Then([](rt::Handle<PopupHowtoPlay> popup) {
        if (popup) popup->SetNormal();
    });
    AppEventManager::NO_MORE_COIN(strId, nPrice);
}

}  // namespace Brimlet
