/*
 * Writes a silent WAV for each music and effect name of the lobby and the puzzle, then registers
 * the templates that use them. SetUp has to run before LoadBoth, which loads the two templates and
 * steps the frames they need. After that the tests read the recording mixer in two ways: Heard
 * takes the voices audible at this moment, while Started walks the list of plays from where its
 * last call ended.
 */
#include "SoundFixture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "assets/AssetNames.h"
#include "runtime/assets/AssetLoader.h"
#include "sound/SoundTemplates.h"
#include "userdata/PlayerPrefsManager.h"

namespace soundtest {
namespace {

// The headless mixer reads only the length, so a low byte rate keeps the files small.
constexpr uint32_t kByteRate = 100;

// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 0x01020304
// goes out as 04 03 02 01.
void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8 & 0xff)};
    out.write(b, 2);
}

}  // namespace

void SoundFixture::SetUp() {
    HeadlessFixture::SetUp();
    // A template reads its mute switches from the player's keys when it is created, so the player
    // is set before anything can load.
    Brimlet::PlayerPrefsManager::SetUID("uid");
    for (auto names : {std::span<const std::string_view>(assets::kLobbyBgm), std::span<const std::string_view>(assets::kGameBgm)})
        for (std::string_view name : names) WriteClip(std::string(name), kMusicSeconds);
    for (auto names : {std::span<const std::string_view>(assets::kLobbySfx), std::span<const std::string_view>(assets::kGameSfx)})
        for (std::string_view name : names) WriteClip(std::string(name), kEffectSeconds);
    Brimlet::RegisterSoundTemplates(rt::AssetLoader::Current());
}

void SoundFixture::WriteClip(const std::string& name, float seconds) {
    const std::filesystem::path dir = dataDir() / "content" / "sounds";
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / (name + ".wav"), std::ios::binary);
    // One byte is one sample here, so 0.5 s gives 50 bytes and 8 s gives 800. Both are even, so
    // the data chunk needs no padding byte.
    const auto bytes = static_cast<uint32_t>(seconds * kByteRate);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk,
    // 8 for the data header, then the samples. An effect gives 86.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    // Sample rate and byte rate are the same number only because the sound is mono with 8 bits per
    // sample.
    Put32(out, kByteRate);
    Put32(out, kByteRate);
    Put16(out, 1);
    Put16(out, 8);
    out.write("data", 4);
    Put32(out, bytes);
    // Samples of 8 bits are unsigned, so silence is the middle value 0x80 and not 0.
    out.write(std::string(bytes, '\x80').data(), bytes);
}

void SoundFixture::LoadBoth() {
    manager().CreateLobbySound(nullptr);
    manager().CreateGameSound(nullptr);
    AdvanceFrames(2);
}

std::vector<std::string> SoundFixture::Heard() {
    std::vector<std::string> out;
    for (const rt::VoiceInfo& v : mixer().Audible()) out.push_back(v.source + ":" + v.clip);
    return out;
}

float SoundFixture::MusicVolume(Brimlet::SoundPlayer& player) {
    // Relies on the music source being the first one on the object, and on there being at least
    // one, since front() of an empty list is undefined.
    return player.gameObject()->GetComponents<rt::AudioSource>().front()->volume();
}

std::vector<std::string> SoundFixture::Started() {
    std::vector<std::string> out;
    const auto& plays = mixer().plays();
    // seen_ stays at the end of the list, so a second call with nothing new returns an empty list.
    // A test that wants to ignore earlier sounds calls this and drops the result.
    for (; seen_ < plays.size(); ++seen_) out.push_back(plays[seen_].info.clip);
    return out;
}

}  // namespace soundtest
