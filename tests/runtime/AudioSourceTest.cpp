/*
 * Plays clips through AudioSource on the null mixer, which keeps a list of every start and knows
 * which voices can be heard at the moment. The tests tell two questions apart: isPlaying asks
 * whether the source's assigned clip is still running, while Heard lists what is audible,
 * one-shots included. Muted or zero-volume voices therefore run on but do not show up in Heard.
 * The last test builds small WAV and Ogg files byte by byte to check how a clip's length is read
 * from its headers.
 */
#include "runtime/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/NullMixer.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::AudioClip;
using rt::AudioSource;

class AudioSourceTest : public brimtest::HeadlessFixture {
protected:
    // Needs an engine that runs on the null mixer, as the pointer is used without a check.
    rt::NullMixer& mixer() { return *engine().audio().nullMixer(); }
    AudioSource* Source(const char* name, std::shared_ptr<const AudioClip> clip = nullptr) {
        auto* s = rt::GameObject::Create(name)->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
    // What a listener hears now, as "source:clip" in voice order.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (const rt::VoiceInfo& v : mixer().Audible()) out.push_back(v.source + ":" + v.clip);
        return out;
    }
    std::shared_ptr<const AudioClip> pop = std::make_shared<AudioClip>("pop", 0.5f);
    std::shared_ptr<const AudioClip> music = std::make_shared<AudioClip>("bgm", 30.0f);
};

TEST_F(AudioSourceTest, AssignedClipPlaysForItsLengthOrLoopsUntilStopped) {
    AudioSource* s = Source("sfx", pop);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // 0.5 s is 30 frames: the clip still plays after 29 and has ended after 30, with no extra
    // frame.
    AdvanceFrames(29);
    EXPECT_TRUE(s->isPlaying());
    AdvanceFrames(1);
    EXPECT_FALSE(s->isPlaying());
    s->SetLoop(true);
    s->Play();
    rt::Time::SetTimeScale(0);  // sound runs on unscaled time
    // Three seconds are six times the clip's length, so it is the loop that keeps the source
    // playing.
    Advance(3);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(mixer().plays().size(), 2u);
    EXPECT_EQ(mixer().plays()[1].info.clip, "pop");
    EXPECT_TRUE(mixer().plays()[1].info.loop);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndRunToTheirEndWhateverStopDoes) {
    AudioSource* s = Source("sfx", music);
    s->Play();
    // The first pop covers frames 0 to 30 and the second 15 to 45. Stop at frame 15 ends the
    // assigned music and leaves both pops, which then drop out one after the other.
    s->PlayOneShot(pop);
    AdvanceFrames(15);
    s->PlayOneShot(pop);
    s->Stop();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sfx:pop", "sfx:pop"}));
    AdvanceFrames(15);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sfx:pop"}));
    AdvanceFrames(15);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(AudioSourceTest, MuteSilencesWhatIsAlreadyPlayingWhileTimeRunsOn) {
    AudioSource* s = Source("sfx", music);
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(pop);
    s->PlayOneShot(std::make_shared<AudioClip>("long", 5.0f));
    // Mute has to reach voices that have already started, both the assigned clip and the
    // one-shots, without ending them.
    s->SetMute(true);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(s->isPlaying());
    s->PlayOneShot(pop);  // started muted: silent too
    EXPECT_TRUE(Heard().empty());
    // One second outlasts all the 0.5 s pops, so after unmuting just the looping music and the 5 s
    // clip are left.
    Advance(1);  // the pops end while muted
    s->SetMute(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sfx:bgm", "sfx:long"}));
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesEveryVoiceOfTheSource) {
    AudioSource* s = Source("sfx", music);
    s->SetVolume(2);
    EXPECT_EQ(s->volume(), 1);
    s->SetVolume(-1);
    EXPECT_EQ(s->volume(), 0);
    s->SetVolume(0.5f);
    s->Play();
    // A one-shot's own volume is multiplied by the source's: 0.5 * 0.5 = 0.25.
    s->PlayOneShot(pop, 0.5f);
    EXPECT_EQ(mixer().plays()[0].volume, 0.5f);
    EXPECT_EQ(mixer().plays()[1].volume, 0.25f);
    s->SetVolume(0.8f);
    EXPECT_EQ(mixer().Audible().size(), 2u);
}

TEST_F(AudioSourceTest, SeveralSourcesPlayLongClipsAtOnceEachWithItsOwnVolume) {
    AudioSource* lobby = Source("lobby", music);
    AudioSource* puzzle = Source("puzzle", std::make_shared<AudioClip>("ingame", 40.0f));
    lobby->Play();
    // Volume 0 is set before Play, so the second source starts silent but its clip is already
    // running when the fade begins.
    puzzle->SetVolume(0);
    puzzle->Play();
    for (int tick = 1; tick <= 10; ++tick) {  // one fades out while the other fades in
        lobby->SetVolume(1 - 0.1f * tick);
        puzzle->SetVolume(0.1f * tick);
        AdvanceFrames(6);
        // Halfway both stand at about 0.5, so both are heard. At tick 10 the lobby reaches 0 and
        // drops out of Heard, yet its clip plays on.
        if (tick == 5) {
            EXPECT_EQ(Heard(), (std::vector<std::string>{"lobby:bgm", "puzzle:ingame"}));
        }
    }
    EXPECT_EQ(Heard(), (std::vector<std::string>{"puzzle:ingame"}));
    EXPECT_TRUE(lobby->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStopsEverything) {
    auto* go = rt::GameObject::Create("jingle");
    // Deactivated before the component is added, so that nothing can start until clip and flag are
    // set.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(music);
    s->SetPlayOnAwake(true);
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->PlayOneShot(pop);
    // Unlike Stop, this also ends the one-shots.
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Heard().empty());
}

void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}
// Writes the lowest byte first, as both file formats store their numbers: 8000 becomes 40 1F 00 00
// in hex. The four bytes must already exist in the vector.
void Put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

TEST_F(AudioSourceTest, ClipsLoadTheirLengthFromWavAndOggHeaders) {
    // 16-bit mono at 8000 Hz: 16000 bytes a second; 12000 bytes of data is 0.75 s.
    std::vector<unsigned char> wav(44 + 12000, 0);
    std::memcpy(&wav[0], "RIFF", 4);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    Put32(wav, 16, 16);
    // PCM format and one channel. These are 16-bit fields, and setting the low byte is enough
    // because the buffer starts as zeros.
    wav[20] = 1, wav[22] = 1;
    Put32(wav, 24, 8000);
    Put32(wav, 28, 16000);
    // Two bytes per sample frame and 16 bits per sample. The RIFF size at offset 4 is left at 0,
    // so the length has to come from the data size and byte rate: 12000 / 16000.
    wav[32] = 2, wav[34] = 16;
    std::memcpy(&wav[36], "data", 4);
    Put32(wav, 40, 12000);
    WriteBytes(dataDir() / "qvr_ui_coin_collect.wav", wav);
    // A first page with the identification header (44100 Hz) and a last page at sample 88200.
    std::vector<unsigned char> ogg(200, 0);
    std::memcpy(&ogg[0], "OggS", 4);
    const unsigned char id[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    // A page header with one segment takes 28 bytes, so the packet starts there. The sample rate
    // follows 12 bytes into it, after the type, "vorbis", the version and the channel count.
    std::memcpy(&ogg[28], id, sizeof id);
    Put32(ogg, 28 + 12, 44100);
    std::memcpy(&ogg[120], "OggS", 4);
    // The page's sample position sits 6 bytes after its "OggS" mark. 88200 samples at 44100 Hz
    // give 2 s.
    Put32(ogg, 126, 88200);
    WriteBytes(dataDir() / "qvr_bgm_lobby.ogg", ogg);
    // Cut off after six bytes, before the "WAVE" mark.
    WriteBytes(dataDir() / "broken.wav", {'R', 'I', 'F', 'F', 0, 0});

    const auto click = AudioClip::Load(dataDir() / "qvr_ui_coin_collect.wav");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "qvr_ui_coin_collect");
    EXPECT_FLOAT_EQ(click->length(), 0.75f);
    const auto bgm = AudioClip::Load(dataDir() / "qvr_bgm_lobby.ogg");
    ASSERT_TRUE(bgm);
    EXPECT_FLOAT_EQ(bgm->length(), 2.0f);
    EXPECT_EQ(AudioClip::Load(dataDir() / "broken.wav"), nullptr);
    EXPECT_EQ(AudioClip::Load(dataDir() / "absent.ogg"), nullptr);
    // One problem each for the broken and the absent file.
    EXPECT_EQ(problems().size(), 2u);
}

}  // namespace
