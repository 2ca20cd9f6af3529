/*
 * Passes the episode's requests on to the singletons that serve them, so episode code needs no
 * checks of its own for a missing script player or character. The character is looked up again on
 * each call through Character(), and no pointer to it is kept here. Where a function takes a
 * callback and its script player, character or popup is absent, the callback still runs, because
 * the episode's flow goes on from there.
 */
#include "episode/EpisodePeers.h"

#include <algorithm>

#include "characters/CharacterManager.h"
#include "episode/StructureTask.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "network/NetworkManager.h"
#include "ui/GoodsIcon.h"
#include "shop/PopupReward.h"
#include "ui/PopupManager.h"
#include "tables/TableManager.h"
#include "userdata/RewardGoods.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace EpisodePeers {
namespace {

CharacterManager* Character() { return CharacterManager::HasInstance() ? CharacterManager::Instance() : nullptr; }

// Both arguments are taken by value, so they live in the coroutine's frame until the effect has
// ended; only then does the callback run.
rt::Routine RunThenCall(rt::Routine routine, std::function<void()> onEnd) {
    co_await std::move(routine);
    if (onEnd) onEnd();
}

}  // namespace

void PlayScript(const std::string& strKey, ScriptUI::E_Type eType, std::function<void()> onEnd) {
    if (ScriptUI* script = ScriptUI::Lobby()) {
        script->Execute(strKey, eType, std::move(onEnd));
        return;
    }
    if (onEnd) onEnd();
}

void ShowCharacter() {
    if (CharacterManager* character = Character()) character->Show();
}

void HideCharacter() {
    if (CharacterManager* character = Character()) character->Hide();
}

bool IsCharacterInDressRoom() {
    CharacterManager* character = Character();
    return character && character->isDressRoom();
}

void PlayCharacterAnimation(CharacterAnimation::E_State eState, bool bReturnToIdle) {
    CharacterManager* character = Character();
    if (character && character->charAnimation) character->charAnimation->Play(eState, bReturnToIdle);
}

rt::Task<void> SetInitClothes() {
    if (CharacterManager* character = Character()) co_await character->SetInitClothes();
}

void ShowCharacterCompleteEffect(std::function<void()> onEnd) {
    CharacterManager* character = Character();
    if (!character) {
        // The replay at the end of an episode waits for this callback, so it would hang without
        // the call.
        if (onEnd) onEnd();
        return;
    }
    character->StartRoutine(RunThenCall(character->ShowCompleteEffect(), std::move(onEnd)));
}

void ExecuteClothesTask(const std::string& strTaskId, int nWay) {
    CharacterManager* character = Character();
    if (!character) {
        Debug::LogError(Format("The clothes task {0} has no character to run it", strTaskId));
        return;
    }
    // UNWEAR takes the item off with no choice to make; other ways start the task with -1, meaning
    // no option yet.
    if (nWay == static_cast<int>(E_VestoraWay::UNWEAR)) character->UnwearClothes(strTaskId);
    else character->ExecuteTask(strTaskId, -1, StructureTask::E_State::PROGRESSIVE);
}

rt::Task<void> WearClothes(int nEpisode, int nWay, int nIndex) {
    if (CharacterManager* character = Character()) co_await character->WearClothes(nEpisode, static_cast<E_VestoraWay>(nWay), nIndex);
}

void InstallClothesTask() {
    if (CharacterManager* character = Character()) character->InstallTask();
}

void WearCancel(const std::string& strTaskId) {
    if (CharacterManager* character = Character()) character->WearCancel(strTaskId);
}

void ShowEpisodeReward(const std::string& strRewardId, std::function<void()> onBack) {
    // The lambda captures nothing: id and back are parameters, which a coroutine keeps in its
    // frame, while captures would be gone with the temporary lambda once it suspends. The caller
    // does not wait for the popup.
    static_cast<void>([](std::string id, std::function<void()> back) -> rt::Task<void> {
        const rt::Handle<PopupReward> popup = co_await PopupManager::Instance()->Show<PopupReward>();
        if (popup) {
            popup->AddRewards(id).Apply(PopupReward::E_Type::RECEIVE_REWARD, std::move(back), nullptr);
            co_return;
        }
        // Without the popup the reward is granted all the same, never lost.
        Debug::LogError(Format("The reward popup could not open for {0}", id));
        // It was kept pending when the episode's last task was recorded: granted and dropped as one.
        if (const Table_reward_listRow* row = TableManager::Instance()->Getreward_listRow(id))
            UserData::Instance().GrantAtOnce(ValidRewardGoods(row->reward_type, row->reward_value, id), true);
        // Leads on to the same step as the popup's own way back.
        if (back) back();
    }(strRewardId, std::move(onBack)));
}

void SaveToServer() { NetworkManager::Instance().Save(); }

}  // namespace EpisodePeers
}  // namespace Brimlet
