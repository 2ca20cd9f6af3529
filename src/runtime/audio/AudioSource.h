// Plays sound from an object: one assigned clip, played and stopped, once or looping, plus
// one-shot plays of any clip that overlap each other and always run to their end. Volume (kept
// within 0..1) and mute reach everything the source plays, one-shots included; a muted source
// keeps playing silently, so unmuting brings back whatever is still running. Sound runs on
// unscaled time: the time scale does not slow it.
#pragma once

#include <memory>
#include <vector>

#include "runtime/Component.h"
#include "runtime/audio/AudioClip.h"

namespace rt {

class AudioSource : public Component {
public:
    void OnEnable() override;   // plays the clip when play-on-awake is set
    void OnDisable() override;  // stops everything the source plays

    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetVolume(float volume);
    float volume() const { return volume_; }
    void SetMute(bool mute);
    bool mute() const { return mute_; }

    /// Plays the assigned clip from its start, replacing what it played.
    void Play();
    /// Stops the assigned clip; one-shots run on.
    void Stop();
    /// The assigned clip is playing (a muted one counts).
    bool isPlaying() const;
    /// Plays `clip` once on top of everything else, at the source's volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

private:
    struct Voice {
        VoiceId id;
        float scale;
    };
    float Effective(float scale) const;
    void ApplyVolume();
    void StopAll();
    void ForgetEndedOneShots(const AudioMixer& mixer);

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool playOnAwake_ = false;
    float volume_ = 1;
    bool mute_ = false;
    VoiceId main_{};
    std::vector<Voice> oneShots_;
};

}  // namespace rt
