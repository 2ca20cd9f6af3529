// A headless engine with both sound templates registered and their clips written as tiny WAV
// files: every effect lasts 0.5 seconds, every music track 8 seconds, so tests can tell from the
// recording mixer what sounds and when.
#pragma once

#include <string>
#include <vector>

#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/NullMixer.h"
#include "sound/SoundManager.h"
#include "support/HeadlessFixture.h"

namespace soundtest {

class SoundFixture : public brimtest::HeadlessFixture {
protected:
    static constexpr float kEffectSeconds = 0.5f;
    static constexpr float kMusicSeconds = 8.0f;

    void SetUp() override;

    rt::NullMixer& mixer() { return *engine().audio().nullMixer(); }
    Brimlet::SoundManager& manager() { return *Brimlet::SoundManager::Instance(); }
    /// Loads the lobby's template, then the puzzle's, and waits for both.
    void LoadBoth();
    /// What a listener hears now, as "template:clip" in voice order.
    std::vector<std::string> Heard();
    /// The volume of a template's music source (its first audio source).
    static float MusicVolume(Brimlet::SoundPlayer& player);
    /// The clips started since the last call, in order.
    std::vector<std::string> Started();

    /// Writes a WAV file of `seconds` under the content folder's sounds/.
    void WriteClip(const std::string& name, float seconds);

private:
    size_t seen_ = 0;
};

}  // namespace soundtest
