/*
 * Splits effects between a one-shot source and a loop source, and uses a list of started values,
 * emptied by a routine one frame later, to drop repeats.
 */
#include "sound/SFXPlayer.h"

#include <algorithm>

#include "runtime/GameObject.h"

namespace Brimlet {

void SFXPlayer::Awake() {
    _soundPlayer = gameObject()->AddComponent<SFXPlayerSource>();
    _soundPlayerSource = gameObject()->AddComponent<SFXPlayerSource>();
    _listSFXPlaying.clear();
}

void SFXPlayer::Play(int nSFX) {
    // Two plays of value 23 in one frame give one sound; 23 and 25 give two.
    if (std::find(_listSFXPlaying.begin(), _listSFXPlaying.end(), nSFX) != _listSFXPlaying.end()) return;
    _listSFXPlaying.push_back(nSFX);
    StartRoutine(PlaySoundCoroutine());
    _soundPlayer->Play(nSFX);
}

void SFXPlayer::PlayLoop(int nSFX) { _soundPlayerSource->PlayLoop(nSFX); }
void SFXPlayer::StopLoop(int nSFX) { _soundPlayerSource->StopLoop(nSFX); }

void SFXPlayer::SetAudioClipList(std::shared_ptr<const AudioClipList> arrAudioClip_) {
    // Copied here and moved on the next line; the reverse order would hand this source an empty
    // pointer.
    _soundPlayerSource->SetAudioClipList(arrAudioClip_);
    _soundPlayer->SetAudioClipList(std::move(arrAudioClip_));
}

// One source can answer for both, since SetMute writes the same value to each.
bool SFXPlayer::mute() const { return _soundPlayer->mute(); }

void SFXPlayer::SetMute(bool value) {
    _soundPlayerSource->SetMute(value);
    _soundPlayer->SetMute(value);
}

rt::Routine SFXPlayer::PlaySoundCoroutine() {
    co_await rt::NextFrame{};
    _listSFXPlaying.clear();
}

}  // namespace Brimlet
