// The engine's audio: which mixer plays the sources. Starts with the null mixer; the window
// backend installs the SDL2_mixer one at start-up.
#pragma once

#include <memory>

#include "runtime/FrameClock.h"
#include "runtime/audio/AudioMixer.h"

namespace rt {

class NullMixer;

class AudioSystem {
public:
    explicit AudioSystem(const FrameClock& clock);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The audio system of the running engine, or nullptr.
    static AudioSystem* Current();

    AudioMixer& mixer() { return *mixer_; }
    /// Replaces the mixer; install it before any source plays.
    void SetMixer(std::unique_ptr<AudioMixer> mixer);
    /// The null mixer when it is the one in use (headless), for tests to read what played.
    NullMixer* nullMixer() { return null_; }

private:
    std::unique_ptr<AudioMixer> mixer_;
    NullMixer* null_ = nullptr;
};

}  // namespace rt
