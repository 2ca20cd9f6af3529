/*
 * Plays overlapping jingles by giving each its own pooled audio source, and finds the one to stop
 * by comparing clips.
 */
#include "sound/JinglePlayer.h"

#include "runtime/GameObject.h"

namespace Brimlet {

void JinglePlayer::BrimletAwake() {
    SoundPlayerBase::BrimletAwake();
    _listAudioSource.clear();
}

void JinglePlayer::Play(int nJingle) {
    if (_bMute) return;
    auto clip = ClipAt(nJingle);
    // Tested before a source is taken, so a missing clip never grows the pool.
    if (!clip) return;
    rt::AudioSource* source = GetAudioSourceFromPool();
    source->SetClip(std::move(clip));
    source->Play();
}

// The source is not reserved: until the caller starts it, a second call can return the same one.
rt::AudioSource* JinglePlayer::GetAudioSourceFromPool() {
    for (const auto& source : _listAudioSource)
        if (source && !source->isPlaying()) return source.Get();
    auto* source = gameObject()->AddComponent<rt::AudioSource>();
    source->SetLoop(false);
    source->SetPlayOnAwake(false);
    source->SetVolume(1);
    _listAudioSource.emplace_back(source);
    return source;
}

void JinglePlayer::Stop(E_Jingle eJingle_) {
    auto clip = ClipAt(static_cast<int>(eJingle_));
    if (!clip) return;
    // A finished source keeps its clip, hence the isPlaying test beside the clip comparison.
    for (const auto& source : _listAudioSource)
        if (source && source->isPlaying() && source->clip() == clip) {
            source->Stop();
            return;
        }
}

}  // namespace Brimlet
