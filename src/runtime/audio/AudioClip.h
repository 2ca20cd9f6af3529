// A sound: its name, its length in seconds and the mixer's decoded samples. Clips are shared;
// sources hold them by shared pointer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/audio/AudioMixer.h"

namespace rt {

class AudioClip {
public:
    /// A clip of a known length, without samples: what tests and silent placeholders use.
    AudioClip(std::string name, float seconds, std::shared_ptr<ClipSamples> samples = nullptr);

    /// Loads a WAV or OGG file through the current engine's mixer; the name is the file name
    /// without extension. Logs an error and returns nullptr when it cannot be read.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    float length() const { return seconds_; }
    ClipSamples* samples() const { return samples_.get(); }

private:
    std::string name_;
    float seconds_;
    std::shared_ptr<ClipSamples> samples_;
};

/// Reads the length in seconds from a WAV or OGG Vorbis file's headers, without decoding it;
/// false when the file is neither or is damaged.
bool ReadSoundFileLength(const std::filesystem::path& file, float& seconds);

}  // namespace rt
