/*
 * Plays one music track at a time by chaining two routines: a fade-out that, when a next clip is
 * waiting, gives it to the source and starts the fade-in. Play, Stop and SetMute decide which
 * routine runs, and share with it the recorded track, the waiting clip and the fading flag.
 */
#include "sound/BGMPlayerEditor.h"

#include "foundation/YieldInstructionCache.h"

namespace Brimlet {

void BGMPlayerEditor::BrimletAwake() {
    SoundPlayerBase::BrimletAwake();
    _nBGMNowPlay = -1;
    SetAudioSource(true, 1);
}

void BGMPlayerEditor::Play(int eBGM_) {
    if (eBGM_ != -1 && !InList(eBGM_)) return;
    // Recorded before the mute test, so that unmuting can start a track requested in silence.
    _nBGMNowPlay = eBGM_;
    if (eBGM_ == -1 || _bMute) return;
    // The flag stays set until the next fade ends.
    if (_bAudioClipFading) StopAllRoutines();
    std::shared_ptr<const rt::AudioClip> clip = ClipAt(eBGM_);
    if (_audioSource->isPlaying()) {
        _clipNextBgm = std::move(clip);
        StartRoutine(PlaySoundFadeOut());
    } else {
        _clipNextBgm = nullptr;
        _audioSource->SetClip(std::move(clip));
        StartRoutine(PlaySoundFadeIn());
    }
}

void BGMPlayerEditor::Stop() {
    _nBGMNowPlay = -1;
    // Emptied before the fade-out starts, or that fade would end by starting the waiting track.
    _clipNextBgm = nullptr;
    StopAllRoutines();
    StartRoutine(PlaySoundFadeOut());
}

void BGMPlayerEditor::SetMute(bool value) {
    if (value == _bMute) return;
    // The base call comes first because Play returns early while _bMute is set.
    SoundPlayerEditorBase::SetMute(value);
    // Running fades go on; they only move the volume of a stopped or silent source.
    if (value) _audioSource->Stop();
    else Play(_nBGMNowPlay);
}

rt::Routine BGMPlayerEditor::PlaySoundFadeIn() {
    _bAudioClipFading = true;
    _audioSource->SetVolume(0);
    // An empty entry of the list leaves the channel silent.
    if (_audioSource->clip()) _audioSource->Play();
    while (_audioSource->volume() < 1) {
        _audioSource->SetVolume(_audioSource->volume() + 0.1f);
        co_await YieldInstructionCache::WaitForSeconds(_FADE_TICK_TIME);
    }
    // About ten steps of 0.1 lead from 0 to 1; this removes their rounding error.
    _audioSource->SetVolume(1);
    _bAudioClipFading = false;
}

rt::Routine BGMPlayerEditor::PlaySoundFadeOut() {
    _bAudioClipFading = true;
    while (_audioSource->volume() > 0) {
        _audioSource->SetVolume(_audioSource->volume() - 0.1f);
        co_await YieldInstructionCache::WaitForSeconds(_FADE_TICK_TIME);
    }
    _audioSource->SetVolume(0);
    _audioSource->Stop();
    _bAudioClipFading = false;
    if (_clipNextBgm) {
        _audioSource->SetClip(std::move(_clipNextBgm));
        _clipNextBgm = nullptr;
        StartRoutine(PlaySoundFadeIn());
    }
}

}  // namespace Brimlet
