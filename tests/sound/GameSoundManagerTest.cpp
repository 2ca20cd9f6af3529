// The puzzle's sound kinds: the fixed table, checked by name against every entry, and the effect
// channel's once-per-frame rule seen through it.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "foundation/EnumHelper.h"
#include "sound/GameSoundManager.h"
#include "support/DevelopmentLog.h"

namespace {

using Brimlet::E_SFX;

// Asks for a new GameSoundManager before the templates load, then empties the list of started
// clips, so that a test sees only the sounds it asks for itself.
class GameSoundManagerTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        GameSoundManager::NewInstance();
        LoadBoth();
        Started();
    }
    GameSoundManager& sounds() { return GameSoundManager::Instance(); }
};

// Checks each row three ways: the number ApplyParam returns, the name of that value, and the clip
// that really starts when the kind is played.
TEST_F(GameSoundManagerTest, EveryKindPlaysTheEffectOfTheTable) {
    struct Entry {
        E_SoundType kind;
        const char* effect;
        // Written out as a literal, so that a shifted effect list fails here even while the names
        // still agree.
        int value;
    };
    // Kinds without an entry of their own keep the first effect.
    const Entry table[] = {
        {E_SoundType::NONE, "vm_sfx_block_combo_1", 0},
        {E_SoundType::BLOCK_DROP, "kx_sfx_block_common_drop", 23},
        {E_SoundType::BLOCK_MISS, "kx_sfx_block_common_miss", 24},
        {E_SoundType::BLOCK_MOVE, "kx_sfx_common_pop_in", 43},
        {E_SoundType::BLOCK_MATCH_THREE, "kx_sfx_block_normal_match_3", 25},
        {E_SoundType::BLOCK_MATCH_SPECIAL, "kx_sfx_block_special_match", 37},
        {E_SoundType::BLOCK_PLANE_POP, "kx_sfx_block_special_2x2_end", 27},
        {E_SoundType::BLOCK_PLANE_LAUNCH, "kx_sfx_block_special_2x2_start", 28},
        {E_SoundType::BLOCK_BOMB_POP, "kx_sfx_block_special_3x3", 29},
        {E_SoundType::BLOCK_LINE_POP, "kx_sfx_block_special_4x1", 32},
        {E_SoundType::BLOCK_WILD_PLAY, "kx_sfx_block_special_5x1_start", 36},
        {E_SoundType::BLOCK_WILD_POP, "kx_sfx_block_special_5x1_end", 34},
        {E_SoundType::BLOCK_WILD_TARGETING, "kx_sfx_block_special_5x1_proceed", 35},
        {E_SoundType::BLOCK_COMBINATION_MATCH, "kx_sfx_block_special_match", 37},
        {E_SoundType::BLOCK_COMBINATION_DOUBLE_2X2, "vm_sfx_block_combo_1", 0},
        {E_SoundType::BLOCK_COMBINATION_DOUBLE_3X3, "kx_sfx_block_special_3x3_3x3", 30},
        {E_SoundType::BLOCK_COMBINATION_DOUBLE_4X1, "vm_sfx_block_combo_1", 0},
        {E_SoundType::BLOCK_COMBINATION_DOUBLE_5X1, "kx_sfx_block_special_5x1_5x1", 33},
        {E_SoundType::BLOCK_COMBINATION_3X3_4X1, "kx_sfx_block_special_3x3_4x1", 31},
        {E_SoundType::OBSTACLE_CARPET_MAKE, "vm_sfx_block_combo_1", 0},
        {E_SoundType::OBSTACLE_CUSION_POP, "kx_sfx_obstacle_cusion_destroy", 56},
        {E_SoundType::OBSTACLE_GLASS_POP, "kx_sfx_obstacle_glass_tile_brake", 57},
        {E_SoundType::OBSTACLE_HIDDEN_COLLECT, "kx_sfx_obstacle_hidden_trophy_pop", 59},
        {E_SoundType::OBSTACLE_TRUCK_MOVE, "kx_sfx_obstacle_ice_cream_truck_move", 60},
        {E_SoundType::OBSTACLE_TRUCK_ON, "kx_sfx_obstacle_ice_cream_truck_on", 61},
        {E_SoundType::OBSTACLE_TRUCK_OUT, "kx_sfx_obstacle_ice_cream_truck_out_1", 62},
        {E_SoundType::OBSTACLE_TRUCK_OUT2, "kx_sfx_obstacle_ice_cream_truck_out_2", 63},
        {E_SoundType::OBSTACLE_ICE_POP, "kx_sfx_obstacle_ice_destroy", 65},
        {E_SoundType::OBSTACLE_LIPSTICK_COLLECT, "kx_sfx_obstacle_lipstick_destroy", 66},
        {E_SoundType::OBSTACLE_LIPSTICKCASE_POP, "vm_sfx_block_combo_1", 0},
        {E_SoundType::OBSTACLE_BRINGDOWN_POP, "kx_sfx_obstacle_manicure", 67},
        {E_SoundType::OBSTACLE_GENERATOR_PLAY, "vm_sfx_obstacle_slot_roll", 15},
        {E_SoundType::OBSTACLE_ROPE_POP, "kx_sfx_obstacle_rope_cut", 68},
        {E_SoundType::OBSTACLE_SAND_POP, "kx_sfx_obstacle_sand_destroy", 69},
        {E_SoundType::OBSTACLE_SAND_MAKE, "kx_sfx_obstacle_sand_flow", 70},
        {E_SoundType::OBSTACLE_WOODBOX_POP, "kx_sfx_obstacle_wooden_box_destroy", 71},
        {E_SoundType::SHOW_GRAVITY, "kx_sfx_obstacle_gravity", 58},
        {E_SoundType::SLIDE_SHUFFLE, "kx_sfx_block_normal_shuffle", 26},
    };
    // The loop below visits only the rows that are there, so a dropped row at the end would go
    // unnoticed without this fixed count.
    ASSERT_EQ(std::size(table), 38u);
    for (const Entry& e : table) {
        // The rows share the same checks, so a failure message needs the kind's number to tell
        // which row it came from.
        SCOPED_TRACE(static_cast<int>(e.kind));
        // The pointer difference is the row's index, and the rows must stand in enum order without
        // gaps: BLOCK_MOVE, in the fourth row, has to be 3. Add a new kind at its own place, not
        // at the end of the table.
        ASSERT_EQ(e.kind, static_cast<E_SoundType>(&e - table));
        const E_SFX chosen = sounds().ApplyParam(e.kind, 0);
        EXPECT_EQ(static_cast<int>(chosen), e.value);
        EXPECT_EQ(Brimlet::EnumHelper::GetEnumString(chosen), e.effect);
        sounds().PlaySFX(e.kind, 0);
        EXPECT_EQ(Started(), (std::vector<std::string>{e.effect}));
        // Several kinds share an effect, and an effect value plays once per frame. Without this
        // step BLOCK_COMBINATION_DOUBLE_2X2 would find effect 0 already played for NONE and start
        // nothing.
        AdvanceFrames(1);
    }
}

// The limit applies to the effect and not to the kind or the parameter. Fourteen calls start three
// clips: ten equal matches give one, two kinds that share kx_sfx_block_special_match give one, and
// the wooden box with parameters 0 and 5 gives one.
TEST_F(GameSoundManagerTest, SharedEffectsAndTheParameterPlayOncePerFrame) {
    sounds().Init();
    sounds().Init();  // a second set-up changes nothing
    for (int i = 0; i < 10; ++i) sounds().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
    sounds().PlaySFX(E_SoundType::BLOCK_MATCH_SPECIAL, 0);
    sounds().PlaySFX(E_SoundType::BLOCK_COMBINATION_MATCH, 0);
    sounds().PlaySFX(E_SoundType::OBSTACLE_WOODBOX_POP, 0);
    sounds().PlaySFX(E_SoundType::OBSTACLE_WOODBOX_POP, 5);
    EXPECT_EQ(Started(), (std::vector<std::string>{"kx_sfx_block_normal_match_3", "kx_sfx_block_special_match",
                                                   "kx_sfx_obstacle_wooden_box_destroy"}));
    // A new frame lifts the limit, so the wooden box can be heard again, with the parameter that
    // was swallowed before.
    AdvanceFrames(1);
    sounds().PlaySFX(E_SoundType::OBSTACLE_WOODBOX_POP, 5);
    EXPECT_EQ(Started(), (std::vector<std::string>{"kx_sfx_obstacle_wooden_box_destroy"}));
}

// The second request joins the running loop. In 1.2 s the 0.5 s clip starts at 0, 0.5 and 1.0 s,
// which makes three; a doubled loop would give more.
TEST_F(GameSoundManagerTest, TheRainbowLoopRunsUntilStopped) {
    sounds().PlaySFXLoop(E_SoundType::BLOCK_WILD_PLAY, 0);
    sounds().PlaySFXLoop(E_SoundType::BLOCK_WILD_PLAY, 0);
    Advance(1.2);
    EXPECT_EQ(Started().size(), 3u);
    sounds().StopSFXLoop(E_SoundType::BLOCK_WILD_PLAY, 0);
    // Long enough for four more repetitions, had the stop not taken effect. The check before it
    // already consumed the earlier starts.
    Advance(2);
    EXPECT_TRUE(Started().empty());
}

// Covers both sides of the range, since a kind cast from a number can also be negative. Neither
// value falls back to the first effect, as kinds in the table without an entry do.
TEST_F(GameSoundManagerTest, AKindOutsideTheTablePlaysNothing) {
    sounds().PlaySFX(E_SoundType::END_OF_ENUM, 0);
    sounds().PlaySFX(static_cast<E_SoundType>(-3), 0);
    sounds().PlaySFXLoop(E_SoundType::END_OF_ENUM, 0);
    EXPECT_TRUE(Started().empty());
    // END_OF_ENUM is asked for twice, once as a single sound and once as a loop, yet it counts
    // once. With -3 that makes two.
    EXPECT_EQ(problems().size(), brimtest::Expected(0, 2));  // one warning per value
}

// Parsing works on names alone, so this needs no engine and no fixture.
TEST(SoundEnumTest, EffectsAreParsedFromTheirNames) {
    // Format puts the 4 in place of {0}, so the text parsed is vm_sfx_block_combo_4. Names built
    // this way depend on the enum's spelling.
    EXPECT_EQ(Brimlet::ParseSoundEnum<E_SFX>(Brimlet::Format("vm_sfx_block_combo_{0}", 4)), E_SFX::vm_sfx_block_combo_4);
    EXPECT_EQ(Brimlet::ParseSoundEnum<E_SFX>("kx_sfx_obstacle_wooden_box_destroy"), E_SFX::kx_sfx_obstacle_wooden_box_destroy);
    // An unknown name gives an empty optional and no default effect, so a caller has to check
    // before using the result.
    EXPECT_EQ(Brimlet::ParseSoundEnum<E_SFX>("vm_sfx_block_combo_9"), std::nullopt);
    EXPECT_EQ(Brimlet::ParseSoundEnum<Brimlet::E_LobbySFX>("jd_tutorial_room_enter"),
              Brimlet::E_LobbySFX::jd_tutorial_room_enter);
}

}  // namespace
