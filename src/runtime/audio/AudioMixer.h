// What plays sound: the backend's mixer. Sources ask it to start voices of a clip and to change
// their volume; a voice plays its clip once or loops until stopped. The headless backend uses
// NullMixer, the window build the SDL2_mixer one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace rt {

/// One playing sound; a stale id names nothing.
struct VoiceId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend constexpr bool operator==(VoiceId, VoiceId) = default;
};

/// A mixer's decoded form of a clip; nullptr in clips that were made without data.
class ClipSamples {
public:
    virtual ~ClipSamples() = default;
};

/// What a play was asked for by; recorded by the null mixer.
struct VoiceInfo {
    std::string source;  ///< the source's object name
    std::string clip;
    bool loop = false;
    bool oneShot = false;
};

class AudioClip;

class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    /// Decodes a WAV or OGG file: its samples (may be nullptr) and its length in seconds; false
    /// when the file cannot be read.
    virtual bool Load(const std::filesystem::path& file, std::shared_ptr<ClipSamples>& samples, float& seconds) = 0;

    /// Starts the clip at `volume` (0..1); an empty id when nothing could be started.
    virtual VoiceId Start(const AudioClip& clip, float volume, const VoiceInfo& info) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Still sounding (or silently running at volume 0): false once a one-time voice ends.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Called once per frame: lets a mixer retire ended voices.
    virtual void Update() {}
};

}  // namespace rt
