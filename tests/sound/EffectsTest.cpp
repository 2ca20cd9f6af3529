// The effect and jingle channels: once per frame, loops, and what the mute switches silence.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "sound/SoundManager.h"
#include "support/DevelopmentLog.h"

namespace {

using Brimlet::E_LobbySFX;
using Brimlet::E_SFX;

// Loads both templates and then calls Started() once to move its read position past whatever began
// during loading, so the first Started() in a test lists that test's own sounds.
class EffectsTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        LoadBoth();
        Started();
    }
    Brimlet::SFXPlayer& sfx() { return manager().game().sfx(); }
};

// Each frame admits an effect value once per channel: of the six calls before the first check one
// is a repeat, so five clips start.
TEST_F(EffectsTest, AnEffectValuePlaysOncePerFrameAndDifferentValuesOverlap) {
    sfx().Play(E_SFX::kx_sfx_block_normal_match_3);
    sfx().Play(E_SFX::kx_sfx_block_normal_match_3);
    sfx().Play(E_SFX::kx_sfx_block_special_4x1);
    manager().lobby().sfx().Play(E_LobbySFX::qvr_common_button_click);
    // The same value on the lobby's and the puzzle's channel: separate lists, both play.
    manager().lobby().sfx().Play(E_LobbySFX::qvr_ui_coin_collect);
    // The cast keeps the number and changes only the enum it is read as. The number of the lobby's
    // coin effect is vm_sfx_block_combo_3 among the puzzle's effects, hence the last name expected
    // below.
    manager().game().sfx().Play(static_cast<E_SFX>(E_LobbySFX::qvr_ui_coin_collect));
    EXPECT_EQ(Started(), (std::vector<std::string>{"kx_sfx_block_normal_match_3", "kx_sfx_block_special_4x1",
                                                   "qvr_common_button_click", "qvr_ui_coin_collect",
                                                   "vm_sfx_block_combo_3"}));
    AdvanceFrames(1);
    sfx().Play(E_SFX::kx_sfx_block_normal_match_3);
    EXPECT_EQ(Started(), (std::vector<std::string>{"kx_sfx_block_normal_match_3"}));
    EXPECT_EQ(Heard().size(), 6u);  // the 0.5 s effects of both frames overlap
}

// Mute makes a playing effect inaudible without stopping it. After one frame and 0.2 s the 0.5 s
// clip still has time left, so unmuting lets its rest be heard; the further 0.3 s takes it past
// its end.
TEST_F(EffectsTest, MuteSilencesEffectsAlreadyPlayingWhileTimeRunsOn) {
    sfx().Play(E_SFX::kx_sfx_level_start);
    manager().SetSfxMute(true);
    EXPECT_TRUE(Heard().empty());
    AdvanceFrames(1);
    sfx().Play(E_SFX::kx_sfx_level_fail);  // muted: nothing starts
    EXPECT_TRUE(Started().size() == 1);
    Advance(0.2);
    manager().SetSfxMute(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SoundPlayerGame:kx_sfx_level_start"}));
    Advance(0.3);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(EffectsTest, LoopRepeatsAtTheClipLengthOnceAndStopLetsTheRepetitionFinish) {
    const E_SFX wild = E_SFX::kx_sfx_block_special_5x1_start;
    sfx().PlayLoop(wild);
    sfx().PlayLoop(wild);  // already looping: nothing new
    EXPECT_EQ(Started().size(), 1u);
    Advance(1.55);
    EXPECT_EQ(Started().size(), 3u);  // at 0, 0.5, 1.0 and 1.5 s less the first counted above
    manager().SetSfxMute(true);
    EXPECT_TRUE(Heard().empty());
    // The clock now stands at 2.05 s. The repetition due at 2.0 s began under the mute, so
    // unmuting finds it already playing.
    Advance(0.5);
    manager().SetSfxMute(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SoundPlayerGame:kx_sfx_block_special_5x1_start"}));
    // Stopping only prevents the next repetition. The one begun at 2.0 s plays on to 2.5 s, and
    // the check after the next half second falls at 2.55 s.
    sfx().StopLoop(wild);
    sfx().StopLoop(E_SFX::kx_sfx_obstacle_ice_cream_truck_ready);  // not looping: nothing
    EXPECT_FALSE(Heard().empty());
    Advance(0.5);
    EXPECT_TRUE(Heard().empty());
    // Drops the repetitions already recorded, so that the last check sees only what would start
    // after the stop.
    Started();
    Advance(2);
    EXPECT_TRUE(Started().empty());
}

// A request made under the mute is dropped and not held for later, unlike a loop that was already
// running when the mute came.
TEST_F(EffectsTest, ALoopAskedForWhileMutedNeverStarts) {
    manager().SetSfxMute(true);
    sfx().PlayLoop(E_SFX::kx_sfx_obstacle_ice_cream_truck_ready);
    manager().SetSfxMute(false);
    Advance(2);
    EXPECT_TRUE(Started().empty());
    sfx().PlayLoop(E_SFX::kx_sfx_obstacle_ice_cream_truck_ready);  // not stored: it starts now
    EXPECT_EQ(Started().size(), 1u);
}

class JingleTest : public soundtest::SoundFixture {};

TEST_F(JingleTest, JinglesShareAGrowingPoolAndMuteOnlyHoldsNewOnesBack) {
    // The shipped templates have no jingles; this one has two of different lengths.
    rt::AssetLoader::Current().RegisterTemplate("Jingles", [](rt::Transform* parent) {
        auto* go = rt::GameObject::Create("Jingles", parent);
        // The second of the three lists holds the jingles, and the position in it is the number
        // Play takes: 0 is the short clip, 1 the long one.
        go->AddComponent<Brimlet::SoundPlayer>(
            Brimlet::AudioClipList{}, Brimlet::AudioClipList{std::make_shared<rt::AudioClip>("short", 0.5f),
                                                             std::make_shared<rt::AudioClip>("long", 3.0f)},
            Brimlet::AudioClipList{});
        return go;
    });
    Brimlet::SoundPlayer* player = nullptr;
    manager().CreateSound("Jingles", nullptr, [&](Brimlet::SoundPlayer* p) { player = p; });
    AdvanceFrames(1);
    ASSERT_NE(player, nullptr);
    // Counts the audio sources on the player's object; a growing pool shows as more components
    // there.
    auto sources = [&] { return player->gameObject()->GetComponents<rt::AudioSource>().size(); };
    const size_t before = sources();
    player->jingle().Play(1);
    player->jingle().Play(0);
    player->jingle().Play(1);
    // Three jingles overlap, one of them the same clip twice, and each needs its own source.
    EXPECT_EQ(sources(), before + 3);
    // After 1 s the 0.5 s clip has ended while both 3 s clips still run, which leaves exactly one
    // source free.
    Advance(1);
    player->jingle().Play(0);  // reuses the source whose jingle ended
    EXPECT_EQ(sources(), before + 3);

    manager().SetJingleMute(true);
    EXPECT_TRUE(manager().jingleMute());
    player->jingle().Play(0);
    // The three jingles begun before the mute stay audible, which is where this channel differs
    // from effects; the one asked for after it is absent.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Jingles:long", "Jingles:short", "Jingles:long"}));
    player->jingle().Stop(Brimlet::E_Jingle::NONE);  // no clip: a logged no-op
    player->jingle().Stop();  // the channel's base stop only logs
    EXPECT_EQ(Heard().size(), 3u);
    EXPECT_EQ(problems().size(), brimtest::Expected(1, 1));
}

}  // namespace
