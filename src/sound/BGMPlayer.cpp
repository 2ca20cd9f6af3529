/*
 * Forwards a template's music calls to the BGMPlayerEditor that Awake adds, so Awake must run
 * before the channel is used. Pause and Resume go through SoundManager instead, because they
 * concern more than this channel.
 */
#include "sound/BGMPlayer.h"

#include "runtime/GameObject.h"
#include "sound/BGMPlayerEditor.h"
#include "sound/SoundManager.h"

namespace Brimlet {

void BGMPlayer::Awake() { _soundPlayer = gameObject()->AddComponent<BGMPlayerEditor>(); }

void BGMPlayer::Play(E_BGM eBGM) { _soundPlayer->Play(static_cast<int>(eBGM)); }
void BGMPlayer::Play(E_LobbyBGM eBGM) { _soundPlayer->Play(static_cast<int>(eBGM)); }
void BGMPlayer::Stop() { _soundPlayer->Stop(); }
bool BGMPlayer::mute() const { return _soundPlayer->mute(); }
void BGMPlayer::SetMute(bool value) { _soundPlayer->SetMute(value); }

void BGMPlayer::SetAudioClipList(std::shared_ptr<const AudioClipList> arrAudioClip_) {
    _soundPlayer->SetAudioClipList(std::move(arrAudioClip_));
}

void BGMPlayer::Pause() {
    // Read before muting; afterwards it could no longer tell Resume whether the music was silent
    // before the pause.
    _bBgmMute = _soundPlayer->mute();
    if (!_bBgmMute) SoundManager::Instance()->SetBgmMute(true);
}

void BGMPlayer::Resume() {
    if (!_bBgmMute) SoundManager::Instance()->SetBgmMute(false);
}

}  // namespace Brimlet
