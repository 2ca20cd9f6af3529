// The window build's mixer on SDL2_mixer. Every voice is a chunk on a mixing channel of its own
// (channels are added when all are busy), so several long clips, music included, play at once
// with their own volumes; SDL2_mixer's single music stream is not used. Clips are decoded whole
// when loaded (WAV or OGG). A clip without samples plays silently for its length, so waits on
// it take the same time as in the headless build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/audio/AudioMixer.h"

struct Mix_Chunk;

namespace rt {

class Engine;

class SdlMixer final : public AudioMixer {
public:
    /// Opens the audio device; check ok(): without a device, keep the null mixer.
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;
    bool ok() const { return open_; }
    /// Why the device did not open; empty when it did.
    const std::string& error() const { return error_; }

    bool Load(const std::filesystem::path& file, std::shared_ptr<ClipSamples>& samples, float& seconds) override;
    VoiceId Start(const AudioClip& clip, float volume, const VoiceInfo& info) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    struct Channel {
        uint32_t generation = 0;
        const Mix_Chunk* chunk = nullptr;  // nullptr: a silent voice timed by the clock
        uint64_t silentEndMs = 0;
        bool silentLoop = false;
        bool silentStopped = true;
    };
    bool Owns(VoiceId voice) const;
    int FreeChannel();

    bool open_ = false;
    std::string error_;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
    std::vector<Channel> channels_;
};

/// Installs an SdlMixer as the engine's mixer when the audio device opens; otherwise logs once
/// that the game plays silently and returns false, leaving the null mixer in place.
bool InstallSdlMixer(Engine& engine);

}  // namespace rt
