/*
 * Turns a source's settings into mixer calls. The assigned clip has one voice, main_, while
 * one-shots collect in a list with their own scales, so a change of volume or mute can be
 * recomputed for each running voice. The mixer is looked up on every call, and without a running
 * engine nothing is played.
 */
#include "runtime/audio/AudioSource.h"

#include <algorithm>

#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/audio/AudioSystem.h"

namespace rt {
namespace {
AudioMixer* Mixer() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? &audio->mixer() : nullptr;
}
}  // namespace

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { StopAll(); }

// Volume 0.5 with scale 1.5 gives 0.75; volume 0.8 with scale 2 would give 1.6 and is held at 1.
// Mute leaves volume_ untouched, so unmuting restores it.
float AudioSource::Effective(float scale) const { return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f); }

void AudioSource::SetVolume(float volume) {
    volume_ = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN too
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioMixer* mixer = Mixer();
    if (!mixer) return;
    if (mixer->IsPlaying(main_)) mixer->SetVolume(main_, Effective(1));
    ForgetEndedOneShots(*mixer);
    for (const Voice& v : oneShots_) mixer->SetVolume(v.id, Effective(v.scale));
}

void AudioSource::Play() {
    AudioMixer* mixer = Mixer();
    if (!mixer) return;
    // The old voice is stopped before the clip is checked, so playing without a clip still
    // silences the source.
    mixer->Stop(main_);
    main_ = {};
    if (!clip_) {
        LogWarning("audio source on '" + name() + "' has no clip to play");
        return;
    }
    main_ = mixer->Start(*clip_, Effective(1), VoiceInfo{name(), clip_->name(), loop_, false});
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = Mixer()) mixer->Stop(main_);
    main_ = {};
}

bool AudioSource::isPlaying() const {
    const AudioMixer* mixer = Mixer();
    return mixer && mixer->IsPlaying(main_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioMixer* mixer = Mixer();
    if (!mixer || !clip) return;
    // Ended voices are dropped here as well as on volume changes, so the list does not grow with
    // every shot.
    ForgetEndedOneShots(*mixer);
    const VoiceId id = mixer->Start(*clip, Effective(volumeScale), VoiceInfo{name(), clip->name(), false, true});
    if (id) oneShots_.push_back({id, volumeScale});
}

void AudioSource::ForgetEndedOneShots(const AudioMixer& mixer) {
    std::erase_if(oneShots_, [&](const Voice& v) { return !mixer.IsPlaying(v.id); });
}

void AudioSource::StopAll() {
    AudioMixer* mixer = Mixer();
    if (!mixer) return;
    mixer->Stop(main_);
    main_ = {};
    for (const Voice& v : oneShots_) mixer->Stop(v.id);
    oneShots_.clear();
}

}  // namespace rt
