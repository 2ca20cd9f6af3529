/*
 * Plays clips as overlapping one-shots, and builds a loop from a routine that fires the same
 * one-shot again after each clip length.
 */
#include "sound/SFXPlayerSource.h"

#include "foundation/YieldInstructionCache.h"

namespace Brimlet {

void SFXPlayerSource::BrimletAwake() {
    SetAudioSource(true, 1);
    _dicLoop.clear();
}

void SFXPlayerSource::Play(int nSFX) {
    if (_bMute) return;
    if (auto clip = ClipAt(nSFX)) _audioSource->PlayOneShot(std::move(clip));
}

void SFXPlayerSource::PlayLoop(int nSFX) {
    if (_bMute || _dicLoop.contains(nSFX)) return;
    // The handle is stored because StopLoop needs it to end the routine. A missing clip leaves no
    // entry, so a later call can try again.
    if (auto clip = ClipAt(nSFX)) _dicLoop[nSFX] = StartRoutine(PlayLoopCoroutine(std::move(clip)));
}

void SFXPlayerSource::StopLoop(int nSFX) {
    auto it = _dicLoop.find(nSFX);
    if (it == _dicLoop.end()) return;
    StopRoutine(it->second);
    _dicLoop.erase(it);
}

// The clip is taken by value, so the suspended routine keeps it alive between repetitions.
rt::Routine SFXPlayerSource::PlayLoopCoroutine(std::shared_ptr<const rt::AudioClip> clip) {
    // A clip of no length still waits a frame per repetition, so a broken clip cannot spin.
    const float length = clip->length();
    for (;;) {
        _audioSource->PlayOneShot(clip);
        co_await YieldInstructionCache::WaitForSeconds(length);
    }
}

}  // namespace Brimlet
