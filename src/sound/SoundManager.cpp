/*
 * Loads the sound templates asynchronously and gives callers the player of the lobby or the
 * puzzle. Requests for one template share a single load through loading_, and its completions
 * first store the player and then call the requester back. Each loaded player also joins
 * _listSoundPlayer, the list that the mute switches and StopBGM walk through.
 */
#include "sound/SoundManager.h"

#include "assets/AssetNames.h"
#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "userdata/CommonData.h"

namespace Brimlet {

void SoundManager::BrimAwake() {
    SingletonForGameObject<SoundManager>::BrimAwake();
    _listSoundPlayer.clear();
    // The records sit below the sounds and play the spending of coins through this.
    CommonData::coinSpentSound = [] {
        // The callback captures nothing and looks the manager up when it runs, so it does nothing
        // once the manager is gone.
        if (HasInstance()) Instance()->lobby().sfx().Play(E_LobbySFX::qvr_ui_coin_use);
    };
}

void SoundManager::CreateLobbySound(std::function<void()> onComplete) {
    CreateSound(std::string(assets::kLobbySoundTemplate), _lobby.Get(),
                [this, onComplete = std::move(onComplete)](SoundPlayer* player) {
                    // A failed load passes null and leaves the handle as it was, but the requester
                    // is still called back.
                    if (player) _lobby = player;
                    if (onComplete) onComplete();
                });
}

void SoundManager::CreateGameSound(std::function<void()> onComplete) {
    CreateSound(std::string(assets::kGameSoundTemplate), _game.Get(),
                [this, onComplete = std::move(onComplete)](SoundPlayer* player) {
                    if (player) _game = player;
                    if (onComplete) onComplete();
                });
}

void SoundManager::CreateSound(const std::string& strName, SoundPlayer* player,
                               std::function<void(SoundPlayer*)> onComplete) {
    // Callers wait on the completion, so a repeated request still gets one.
    if (player) {
        // Here the completion runs inside the call, before CreateSound returns.
        if (onComplete) onComplete(player);
        return;
    }
    // The entry itself marks a running load, even when no completion is given. Two requests for
    // one name leave two completions in it and start one load.
    auto [pending, first] = loading_.try_emplace(strName);
    if (onComplete) pending->second.push_back(std::move(onComplete));
    if (!first) return;
    // The load may finish after the manager is destroyed; the handle then reads as empty, and the
    // completions, which hold a plain this, are not run.
    const rt::Handle<SoundManager> self(this);
    rt::AssetLoader::Current().InstantiateAsync(strName, transform()).Then([self, strName](rt::Handle<rt::GameObject> go) {
        if (!self) return;
        SoundPlayer* loaded = go ? go->GetComponent<SoundPlayer>() : nullptr;
        if (loaded) {
            self->_listSoundPlayer.emplace_back(loaded);
        } else {
            Debug::LogError("sound template '" + strName + "' gave no SoundPlayer; its sounds are not played");
            if (go) rt::Destroy(go.Get());
        }
        // The list is taken out and its entry erased before any completion runs, so a completion
        // may request the same template again without changing the list being walked. After a
        // failure this also lets a later request start a new load.
        auto completions = std::move(self->loading_[strName]);
        self->loading_.erase(strName);
        for (auto& complete : completions) complete(loaded);
    });
}

SoundPlayer& SoundManager::lobby() { return _lobby ? *_lobby : StandIn(); }
SoundPlayer& SoundManager::game() { return _game ? *_game : StandIn(); }

SoundPlayer& SoundManager::StandIn() {
    if (!standIn_) {
        Debug::LogWarning("a sound was asked for before its template loaded; it is not played");
        standIn_ = rt::GameObject::Create("no sound template", transform())->AddComponent<SoundPlayer>(
            AudioClipList{}, AudioClipList{}, AudioClipList{}, false);
    }
    return *standIn_;
}

std::vector<SoundPlayer*> SoundManager::Players() {
    // Destroyed players are dropped first, so the pointers returned are not null and front() is a
    // living player.
    std::erase_if(_listSoundPlayer, [](const rt::Handle<SoundPlayer>& p) { return !p; });
    std::vector<SoundPlayer*> players;
    for (const auto& p : _listSoundPlayer) players.push_back(p.Get());
    return players;
}

namespace {

// A switch reads as the first player's channel and writes every player's, in load order.
template <class Channel>
bool ReadMute(const std::vector<SoundPlayer*>& players, Channel& (SoundPlayer::*channel)()) {
    return !players.empty() && (players.front()->*channel)().mute();
}
template <class Channel>
void WriteMute(const std::vector<SoundPlayer*>& players, Channel& (SoundPlayer::*channel)(), bool value) {
    // Reaches only the players loaded by now; one loaded later takes its mute state from the
    // stored switches in SoundPlayer::Awake.
    for (SoundPlayer* p : players) (p->*channel)().SetMute(value);
}

}  // namespace

bool SoundManager::bgmMute() { return ReadMute(Players(), &SoundPlayer::bgm); }
void SoundManager::SetBgmMute(bool value) { WriteMute(Players(), &SoundPlayer::bgm, value); }
bool SoundManager::sfxMute() { return ReadMute(Players(), &SoundPlayer::sfx); }
void SoundManager::SetSfxMute(bool value) { WriteMute(Players(), &SoundPlayer::sfx, value); }
bool SoundManager::jingleMute() { return ReadMute(Players(), &SoundPlayer::jingle); }
void SoundManager::SetJingleMute(bool value) { WriteMute(Players(), &SoundPlayer::jingle, value); }

void SoundManager::StopBGM() {
    for (SoundPlayer* p : Players()) p->bgm().Stop();
}

// Effect values are indexes into one template's list, so the enumeration must match the player:
// value 1 is qvr_common_button_click in the lobby but vm_sfx_block_combo_2 in the puzzle.
void PlayButtonClick() { SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_common_button_click); }
void PlayGameButtonClick() { SoundManager::Instance()->game().sfx().Play(E_SFX::zq_sfx_common_button); }

}  // namespace Brimlet
