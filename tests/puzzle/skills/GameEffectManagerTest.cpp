/*
 * Checks how long the visual effects last, which pool and layer they use, and how the board
 * shakes. An added effect stays in the manager's list until a step finds it finished. The shake is
 * kept apart from that list: it has its own count and strength, moves the board's container and
 * brings it back to rest. The tests start shakes by popping line pieces or by calling ShakeBoard,
 * and each draws its board before it reads the container's position.
 */
#include "puzzle/skills/GameEffectManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/skills/GameEffects.h"
#include "puzzle/skills/SkillTestSupport.h"
#include "runtime/Transform.h"

namespace {

class GameEffectManagerTest : public skilltest::SkillFixture {
protected:
    rt::Vec3 BoardPosition() const { return container->transform()->localPosition(); }
    /// Where the board placed its container: centred, then moved by the board's offset.
    static rt::Vec3 Rest() { return {Board::BOARD_POSITION_OFFSET_X + 60, Board::BOARD_POSITION_OFFSET_Y, 0}; }

    /// A vertical piece placed at the cell pops by itself.
    void FireLine(int col, int row) { Place(col, row, E_Blocktype::VERTICAL)->SetPopByUser(); }
};

}  // namespace

TEST_F(GameEffectManagerTest, EveryEffectShowsItsVisualInItsLayerUntilItEnds) {
    struct Case {
        // The expected pool name; it is empty for colour 7, which has no pop of its own.
        const char* pool;
        std::function<void(GameEffectManager&)> add;
        // True if the visual belongs in display layer 1, false for layer 3.
        bool inner;
        // By the same countdown rule, 76 steps stand for 1.5 s and 251 for 5 s, each with one step
        // for the remainder.
        int steps;  ///< fixed steps until the effect is disposed of
    };
    // Countdowns run in single precision: 1 s of 0.02 s steps leaves a trace, so takes 51 steps.
    const std::vector<Case> cases = {
        {"REDPOP", [](GameEffectManager& m) { m.AddNormalPopEffect(0, 0, 1); }, false, 51},
        {"PINKPOP", [](GameEffectManager& m) { m.AddNormalPopEffect(0, 0, 6); }, false, 51},
        {"", [](GameEffectManager& m) { m.AddNormalPopEffect(0, 0, 7); }, false, 51},
        // Animations that cannot play end at once.
        {"LINEEFFECT", [](GameEffectManager& m) { m.AddVerticalEffect(0, 0); }, false, 1},
        {"LINEEFFECT", [](GameEffectManager& m) { m.AddHorizontalEffect(0, 0); }, false, 1},
        {"SPECIALBLOCKMERGE", [](GameEffectManager& m) { m.AddSpecialBlockMergeEffect(0, 0); }, false, 1},
        {"WILD_SPINE", [](GameEffectManager& m) { m.AddPlaneTakeOffEffect(0, 0, true); }, true, 1},
        {"PLANEFINALPOP", [](GameEffectManager& m) { m.AddPlaneFinalPopEffect(0, 0); }, false, 51},
        {"WILDTARGETPOP", [](GameEffectManager& m) { m.AddWildTargetPopEffect(0, 0); }, false, 51},
        {"WILDORIGINPOP", [](GameEffectManager& m) { m.AddWildOriginPopEffect(0, 0); }, false, 51},
        {"WILDWILDBACK", [](GameEffectManager& m) { m.AddWildWildBGEffect(0, 0); }, false, 251},
        {"HIDDENTILEPOP", [](GameEffectManager& m) { m.AddHiddenTilePopEffect(0, 0); }, true, 51},
        {"ROPELAYEREDPOP", [](GameEffectManager& m) { m.AddRopeLayeredPopEffect(0, 0); }, false, 51},
        {"JELLYPOP_3", [](GameEffectManager& m) { m.AddJellyPopEffect(0, 0, 2); }, false, 76},
        {"JELLYPOP_2", [](GameEffectManager& m) { m.AddJellyPopEffect(0, 0, 4); }, false, 76},
        {"JELLYPOP_1", [](GameEffectManager& m) { m.AddJellyPopEffect(0, 0, 7); }, false, 76},
        {"FENCEPOP", [](GameEffectManager& m) { m.AddShieldPopEffect(0, 0); }, false, 51},
        {"COLORBOMBPOP", [](GameEffectManager& m) { m.AddColorBombPopEffect(0, 0); }, false, 51},
        {"WOODBOX_WOODPOP", [](GameEffectManager& m) { m.AddWoodBoxPopEffect(0, 0, 2); }, false, 51},
        {"WOODBOX_CHAINPOP", [](GameEffectManager& m) { m.AddWoodBoxPopEffect(0, 0, 3); }, false, 51},
        {"ICEPOP", [](GameEffectManager& m) { m.AddIcePopEffect(0, 0); }, false, 51},
        {"LAWNMOWER_START", [](GameEffectManager& m) { m.AddScissorStartEffect(0, 0); }, false, 51},
        {"LAWNMOWER_POP", [](GameEffectManager& m) { m.AddScissorPopEffect(0, 0); }, false, 51},
        {"BOMBEFFECT", [](GameEffectManager& m) { m.AddBombEffect(0, 0, 1.5f); }, false, 51},
        {"BONUSBOMBEFFECT", [](GameEffectManager& m) { m.AddBonusBombEffect(0, 0); }, false, 51},
    };
    Draw({"1"});
    rt::GameObject* inner = GameBoardDisplayManager::Instance().layer(1);
    rt::GameObject* outer = GameBoardDisplayManager::Instance().layer(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        c.add(effects());
        // Exactly one effect also means that the previous case left nothing behind, so entry 0 is
        // the one just added.
        ASSERT_EQ(effects().independentEffects().size(), 1u);
        GameEffectBase& effect = *effects().independentEffects()[0];
        EXPECT_EQ(effect.poolName(), c.pool);
        EXPECT_EQ(effect.container()->transform()->parent(), (c.inner ? inner : outer)->transform());
        int steps = 0;
        // The limit of 400 is above the longest case, 251, so an effect that does not end fails
        // the count instead of hanging the test.
        while (!effects().independentEffects().empty() && steps < 400) {
            // A running visual does not hold up the game: the manager stays stable while the
            // effect is listed.
            EXPECT_TRUE(effects().IsStable());
            Step();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
    }
}

// Look and sound do not change at the same healths: 5 and 7 share the JELLYPOP_1 look, but 5 has
// sound 12 and 7 has none (-1). Wood changes from the plain to the chain pop between 2 and 3.
TEST_F(GameEffectManagerTest, JellyAndWoodEffectsChooseTheirLookAndSoundByHealth) {
    EXPECT_EQ(JellyPopEffect::SoundOf(1), 10);
    EXPECT_EQ(JellyPopEffect::SoundOf(3), 11);
    EXPECT_EQ(JellyPopEffect::SoundOf(5), 12);
    EXPECT_EQ(JellyPopEffect::PoolName(5), "JELLYPOP_1");
    EXPECT_EQ(JellyPopEffect::SoundOf(6), 13);
    EXPECT_EQ(JellyPopEffect::SoundOf(7), -1);
    EXPECT_FALSE(WoodBoxPopEffect(2)._bChainPop);
    EXPECT_TRUE(WoodBoxPopEffect(3)._bChainPop);
}

TEST_F(GameEffectManagerTest, ShakesThatComeWhileTheBoardShakesRestartItStrongerUpTo30) {
    Draw({"1111", "1111"});
    EXPECT_EQ(BoardPosition(), Rest());
    FireLine(0, 0);
    // A vertical piece sends out two sweeps, and each one shakes the board with strength 5: two
    // shakes, strength 10.
    EXPECT_EQ(effects().shakeCount(), 2);
    EXPECT_FLOAT_EQ(effects().lastShakeStrength(), 10);
    Step();
    // The first shake is still running one step later, so this piece adds its 10 to the strength
    // instead of starting over.
    FireLine(3, 0);
    EXPECT_FLOAT_EQ(effects().lastShakeStrength(), 20);
    // Three more shakes of 5 would bring 20 to 35; the strength stops at 30.
    for (int i = 0; i < 3; ++i) effects().ShakeBoard(false, 5);
    EXPECT_FLOAT_EQ(effects().lastShakeStrength(), 30);
    // Remembers any movement on the way, because at the end the board is back at rest and looks as
    // if it had stood still.
    bool moved = false;
    for (int i = 0; i < 40; ++i) {
        Step();
        moved = moved || BoardPosition() != Rest();
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(effects().IsShaking());
    EXPECT_EQ(effects().shakeCount(), 0);
    EXPECT_EQ(BoardPosition(), Rest());
}

TEST_F(GameEffectManagerTest, WithoutShakeTimeTheBoardNeverMoves) {
    // Set before the line fires, since the sweeps ask for their shakes as soon as the piece pops.
    IngameSettings::SetSHAKE_TIME(0);
    Draw({"1111"});
    const rt::Vec3 rest = BoardPosition();
    // With a shake time, this piece would count two shakes.
    FireLine(1, 0);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(effects().shakeCount(), 0);
    EXPECT_EQ(BoardPosition(), rest);
}

// Clear empties the list at once, without waiting for the countdowns. The shake must go on, since
// it is what returns the container to rest; stopping it halfway could leave the board displaced.
TEST_F(GameEffectManagerTest, ClearDisposesOfTheEffectsAndLeavesTheShakeToFinish) {
    Draw({"1111"});
    FireLine(1, 0);
    effects().AddShieldPopEffect(0, 0);
    effects().Clear();
    EXPECT_TRUE(effects().independentEffects().empty());
    EXPECT_TRUE(effects().IsShaking());
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(BoardPosition(), Rest());
}
