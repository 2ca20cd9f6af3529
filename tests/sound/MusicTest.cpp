// The music channel: fades in ticks of 0.1, track changes as a fade-out then a fade-in, and the
// mute rules, on the recording mixer.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "sound/SoundManager.h"
#include "support/DevelopmentLog.h"

namespace {

using Brimlet::E_BGM;
using Brimlet::E_LobbyBGM;

// Both templates are loaded and the start list is emptied before each test. LobbyVolume reads the
// lobby's own music source, so it needs that template loaded.
class MusicTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        LoadBoth();
        Started();
    }
    Brimlet::SoundPlayer& lobby() { return manager().lobby(); }
    float LobbyVolume() { return MusicVolume(lobby()); }
};

TEST_F(MusicTest, FadeInTakesTenTicksToFullVolumeAndLoops) {
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_title);
    EXPECT_EQ(Started(), (std::vector<std::string>{"qvr_bgm_title"}));
    EXPECT_FLOAT_EQ(LobbyVolume(), 0.1f);
    Advance(0.45);
    EXPECT_NEAR(LobbyVolume(), 0.5f, 1e-5);
    Advance(0.5);
    EXPECT_FLOAT_EQ(LobbyVolume(), 1.0f);
    Advance(kMusicSeconds * 2);  // the track loops
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SoundPlayerLobby:qvr_bgm_title"}));
    EXPECT_TRUE(mixer().plays().back().info.loop);
}

// One source serves both tracks, so they never overlap: halfway through the fade-out the old track
// is still the one heard, at 0.5.
TEST_F(MusicTest, TrackChangeFadesOutThenTheNextTrackIn) {
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_title);
    Advance(2);
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    Advance(0.45);
    EXPECT_NEAR(LobbyVolume(), 0.5f, 1e-5);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SoundPlayerLobby:qvr_bgm_title"}));
    Advance(0.6);  // the fade-out has ended and the next track started from silence
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SoundPlayerLobby:qvr_bgm_lobby"}));
    EXPECT_LT(LobbyVolume(), 0.5f);
    Advance(1);
    EXPECT_FLOAT_EQ(LobbyVolume(), 1.0f);
    EXPECT_EQ(Started(), (std::vector<std::string>{"qvr_bgm_title", "qvr_bgm_lobby"}));
}

// NONE is no request at all, neither a stop nor a change. Asking for the track that is already
// playing does count as a change: it fades out and starts again, hence two starts of the same
// name.
TEST_F(MusicTest, SameTrackRestartsAndNoneLeavesTheMusicPlaying) {
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    Advance(2);
    lobby().bgm().Play(E_LobbyBGM::NONE);
    Advance(2);
    EXPECT_FLOAT_EQ(LobbyVolume(), 1.0f);
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    Advance(1.05);
    EXPECT_EQ(Started(), (std::vector<std::string>{"qvr_bgm_lobby", "qvr_bgm_lobby"}));
}

// The change counts down from 0.3, not from full volume, and takes its first step within Play,
// giving 0.2 at once. The next track therefore comes much sooner than the second a full fade-out
// needs.
TEST_F(MusicTest, PlayDuringAFadeInFadesOutFromTheVolumeReached) {
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_title);
    Advance(0.25);  // three ticks in
    const float reached = LobbyVolume();
    EXPECT_NEAR(reached, 0.3f, 1e-5);
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    EXPECT_NEAR(LobbyVolume(), reached - 0.1f, 1e-5);
    Advance(0.45);  // three steps down leave a float trace above 0: a fourth tick reaches silence
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SoundPlayerLobby:qvr_bgm_lobby"}));
    Advance(1.1);
    EXPECT_FLOAT_EQ(LobbyVolume(), 1.0f);
}

TEST_F(MusicTest, StopFadesToSilenceAndForgetsTheTrack) {
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    Advance(2);
    manager().StopBGM();
    Advance(0.5);
    // Half a second into the fade the track is still audible, so the stop is gradual, unlike a
    // mute.
    EXPECT_FALSE(Heard().empty());
    Advance(0.6);
    EXPECT_TRUE(Heard().empty());
    // Unmuting starts the last requested track, so toggling the mute shows whether the stop
    // cleared that request.
    manager().SetBgmMute(true);
    manager().SetBgmMute(false);  // nothing was requested since the stop
    Advance(2);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(MusicTest, MuteStopsAtOnceAndUnmuteFadesTheLastRequestedTrackIn) {
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    Advance(2);
    manager().SetBgmMute(true);
    EXPECT_TRUE(Heard().empty());
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_title);  // only recorded while muted
    manager().game().bgm().Play(E_BGM::qvr_bgm_in);
    Advance(2);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(Started().size() == 1);  // the lobby track from before the mute
    manager().SetBgmMute(false);
    // Each template keeps its own last request, so one unmute starts two tracks, and at once, with
    // no frame in between. The lobby's earlier track does not return, because the title replaced
    // it as the request.
    EXPECT_EQ(Started(), (std::vector<std::string>{"qvr_bgm_title", "qvr_bgm_in"}));
    Advance(1.05);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SoundPlayerLobby:qvr_bgm_title", "SoundPlayerGame:qvr_bgm_in"}));
    EXPECT_FLOAT_EQ(LobbyVolume(), 1.0f);
}

// Pause on one channel acts through the manager, so the puzzle's music is muted too. Resume undoes
// only a mute that the pause brought: in the second half the music was muted beforehand and stays
// so.
TEST_F(MusicTest, PauseMutesEveryTemplateAndResumeRestoresOnlyWhatWasOn) {
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    Advance(2);
    lobby().bgm().Pause();
    EXPECT_TRUE(manager().game().bgm().mute());
    EXPECT_TRUE(Heard().empty());
    lobby().bgm().Resume();
    EXPECT_FALSE(manager().bgmMute());
    Advance(1.05);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SoundPlayerLobby:qvr_bgm_lobby"}));

    manager().SetBgmMute(true);
    lobby().bgm().Pause();
    lobby().bgm().Resume();
    EXPECT_TRUE(manager().bgmMute());
}

// The bad value does not disturb the track that is playing, and repeating it adds no second
// message.
TEST_F(MusicTest, AValueOutsideTheListIsALoggedNoOp) {
    lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    Advance(2);
    lobby().bgm().Play(static_cast<E_LobbyBGM>(7));
    lobby().bgm().Play(static_cast<E_LobbyBGM>(7));
    Advance(2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SoundPlayerLobby:qvr_bgm_lobby"}));
    ASSERT_EQ(problems().size(), brimtest::Expected(0, 1));
    // The message text exists only with the development log on; without it the list is empty and
    // must not be indexed.
    if (brimtest::kDevelopmentLog) {
        EXPECT_NE(problems()[0].find("sound 7"), std::string::npos);
    }
}

}  // namespace
