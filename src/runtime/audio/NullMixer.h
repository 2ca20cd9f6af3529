// The headless mixer: plays nothing, keeps every voice's time by the engine's unscaled clock and
// records what was played, so tests can ask what sounded and when.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/FrameClock.h"
#include "runtime/audio/AudioMixer.h"

namespace rt {

class NullMixer final : public AudioMixer {
public:
    struct Play {
        int64_t frame;    ///< engine frame in which it started
        int64_t timeNs;   ///< unscaled time at its start
        VoiceInfo info;
        float volume;     ///< at its start; 0 when started muted
    };

    explicit NullMixer(const FrameClock& clock) : clock_(clock) {}

    bool Load(const std::filesystem::path& file, std::shared_ptr<ClipSamples>& samples, float& seconds) override;
    VoiceId Start(const AudioClip& clip, float volume, const VoiceInfo& info) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

    /// Every start, in order.
    const std::vector<Play>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    /// The voices playing now at a volume above 0: what a listener would hear.
    std::vector<VoiceInfo> Audible() const;
    /// The volume of a voice that is still playing; -1 for none.
    float VolumeOf(VoiceId voice) const;

private:
    struct Voice {
        uint32_t generation = 1;
        bool used = false;
        bool stopped = false;
        int64_t startNs = 0;
        int64_t lengthNs = 0;
        float volume = 1;
        VoiceInfo info;
    };
    const Voice* Find(VoiceId id) const;
    bool Running(const Voice& v) const;

    const FrameClock& clock_;
    std::vector<Voice> voices_;
    std::vector<Play> plays_;
};

}  // namespace rt
