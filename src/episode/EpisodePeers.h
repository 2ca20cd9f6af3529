// What the episode asks of the lobby's script player, the character, the reward popup and the
// game server, in one place. Without a script player in the scene a script ends at once, and
// without the character its steps are skipped. Until the server's save is in the build, the save
// is logged.
#pragma once

#include <functional>
#include <string>

#include "characters/ScriptUI.h"
#include "characters/CharacterAnimation.h"
#include "lobby/Lobby.h"
#include "runtime/Task.h"

namespace Brimlet {
namespace EpisodePeers {

/// Plays a script of the lobby's script player; `onEnd` runs once.
void PlayScript(const std::string& strKey, ScriptUI::E_Type eType, std::function<void()> onEnd);

void ShowCharacter();
void HideCharacter();
bool IsCharacterInDressRoom();
void PlayCharacterAnimation(CharacterAnimation::E_State eState, bool bReturnToIdle = true);
rt::Task<void> SetInitClothes();
/// The character's part of the end-of-episode effect; `onEnd` runs once.
void ShowCharacterCompleteEffect(std::function<void()> onEnd);

/// Hands a clothes task (way 10 and above) to the character.
void ExecuteClothesTask(const std::string& strTaskId, int nWay);
/// The clothes choice: item `nIndex` of slot `nWay` previewed, the choice installed, or the done
/// task's item put back.
rt::Task<void> WearClothes(int nEpisode, int nWay, int nIndex);
void InstallClothesTask();
void WearCancel(const std::string& strTaskId);

/// The reward popup with the goods of the reward-list row `strRewardId`; `onBack` is its way
/// back to the lobby.
void ShowEpisodeReward(const std::string& strRewardId, std::function<void()> onBack);

/// Sends the player's save to the game server.
void SaveToServer();

/// The lobby's interface element of type T; nullptr without a lobby or without the element.
template <class T>
T* LobbyElement() {
    if (!Lobby::HasInstance() || !Lobby::Instance()->lobbyUI) return nullptr;
    return Lobby::Instance()->lobbyUI->GetUI<T>();
}

}  // namespace EpisodePeers
}  // namespace Brimlet
