// The level's opening services run as skills: the start boosters placed on free plain pieces in
// their order, the wave of drop-direction arrows from the generators, and the extra moves that
// arrive with their flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/engine/GameState.h"
#include "puzzle/skills/SkillApplyBooster.h"
#include "puzzle/skills/SkillShowGravity.h"
#include "puzzle/skills/SkillTestSupport.h"
#include "runtime/assets/AssetLoader.h"
#include "ui/EffectManager.h"

namespace {

using K = E_Blocktype;

class SkillBoosterGravityTest : public skilltest::SkillFixture {
protected:
    static char Kind(const BlockBase* block) {
        switch (block->type) {
            case K::VERTICAL: return 'V';
            case K::BOMB: return 'B';
            case K::BOOMERANG: return 'R';
            case K::RAINBOW: return 'W';
            default: return '?';
        }
    }

    /// Steps until the skills end; per step, the kinds of the special pieces that appeared.
    std::string Placed(int limit) {
        const std::vector<BlockBase*> standing = board->GetSpecialBlocks();
        std::vector<const BlockBase*> seen(standing.begin(), standing.end());
        std::string out;
        for (int step = 1; step <= limit && !skills().IsStable(); ++step) {
            Step();
            std::string kinds;
            for (BlockBase* block : board->GetSpecialBlocks())
                if (std::find(seen.begin(), seen.end(), block) == seen.end()) {
                    seen.push_back(block);
                    kinds += Kind(block);
                }
            if (!kinds.empty()) out += (out.empty() ? "" : " ") + std::to_string(step) + ":" + kinds;
            if (skills().IsStable()) out += (out.empty() ? "end " : " end ") + std::to_string(step);
        }
        return out;
    }

    static std::string Cells(const std::vector<BoardCell*>& cells) {
        std::string out;
        for (const BoardCell* cell : cells) out += "(" + std::to_string(cell->Col()) + "," + std::to_string(cell->Row()) + ")";
        return out;
    }
};

}  // namespace

TEST_F(SkillBoosterGravityTest, TheChosenStartBoostersAppearInTheirOrderOneEveryFifteenHundredths) {
    Draw({"123456", "234561", "345612", "456123"});
    GameState* state = GameState::Instance();
    state->booster_1 = state->booster_2 = state->booster_3 = true;
    skills().AddApplyBoosterSkill(board.get());
    EXPECT_TRUE(state->boosterApplied);
    EXPECT_FALSE(state->booster_1 || state->booster_2 || state->booster_3);
    EXPECT_TRUE(state->boosters.empty());
    // Vertical line and bomb, two boomerangs, rainbow; the skill ends 0.15 s after the last.
    EXPECT_EQ(Placed(100), "8:V 16:B 24:R 32:R 40:W end 48");
    EXPECT_TRUE(state->boosters.empty());
}

TEST_F(SkillBoosterGravityTest, BoostersWithoutAFreePlainPieceGoBackAndArePlacedByALaterStep) {
    // Boxes, a line piece and a plain piece under ice: nothing a booster may replace.
    Draw({"XVi"});
    GameState* state = GameState::Instance();
    state->boosters = {K::BOOMERANG};
    state->booster_2 = true;
    skills().AddApplyBoosterSkill(board.get());
    // Both kinds fail in the first placing update, which ends the skill.
    EXPECT_EQ(Placed(100), "end 8");
    EXPECT_EQ(state->boosters, (std::vector<K>{K::BOOMERANG, K::RAINBOW}));

    // A plain piece comes free: the next booster step places the first kind there, and the
    // second, finding nothing more, waits again.
    Place(0, 0, K::NORMAL);
    skills().AddApplyBoosterSkill(board.get());
    EXPECT_EQ(Placed(100), "8:R end 16");
    EXPECT_EQ(state->boosters, (std::vector<K>{K::RAINBOW}));

    // With nothing pending the step adds a skill that ends at once.
    state->boosters.clear();
    skills().AddApplyBoosterSkill(board.get());
    EXPECT_TRUE(skills().skills().front()->isDone);
}

TEST_F(SkillBoosterGravityTest, TheArrowsRunFromTheGeneratorsDownTheirRoutesOneDepthEveryTwentiethOfASecond) {
    // Column 0 falls south from a generator on its top; column 2 falls north from one at its
    // bottom.
    std::vector<std::string> cells(108, "O");
    auto at = [&cells](int col, int row) -> std::string& { return cells[static_cast<std::size_t>(col * 9 + (8 - row))]; };
    at(0, 2) = "TA.S1:BA.C1";
    at(0, 1) = "TA:BA.C2";
    at(0, 0) = "TA:BA.C3";
    at(2, 0) = "TA.S1.D2:BA.C1";
    at(2, 1) = "TA.D2:BA.C2";
    at(2, 2) = "TA.D2:BA.C3";
    std::string entries;
    for (const std::string& cell : cells) entries += (entries.empty() ? "" : "-") + cell;
    BuildString(entries);
    ASSERT_TRUE(board->isReverseGravity);
    skills().AddShowingGravitySkill(board.get());
    // Kept past its end: the shown cells are read each step until it is destroyed.
    const std::shared_ptr<GameSkillBase> kept = skills().skills().front();
    auto* gravity = dynamic_cast<SkillShowGravity*>(kept.get());
    ASSERT_NE(gravity, nullptr);
    std::string shown;
    std::size_t before = 0;
    int step = 0;
    while (!skills().IsStable() && step < 200) {
        Step(), ++step;
        if (gravity->shownCells().size() <= before) continue;
        const std::vector<BoardCell*> now(gravity->shownCells().begin() + static_cast<std::ptrdiff_t>(before), gravity->shownCells().end());
        shown += (shown.empty() ? "" : " ") + std::to_string(step) + ":" + Cells(now);
        before = gravity->shownCells().size();
    }
    // Generators in rows from the bottom up, then one cell deeper every 0.05 s.
    EXPECT_EQ(shown, "3:(2,0)(0,2) 6:(2,1)(0,1) 9:(2,2)(0,0)");
    // The next tick finds nothing left to show, and the skill ends a second later.
    EXPECT_EQ(step, 63);

    struct Arrow {
        const char* direction;
        const char* animation;
    };
    for (const Arrow& a : {Arrow{"S", "GRAVITY_DOWN"}, Arrow{"", "GRAVITY_DOWN"}, Arrow{"N", "GRAVITY_UP"},
                           Arrow{"E", "GRAVITY_LEFT"}, Arrow{"W", "GRAVITY_RIGHT"}, Arrow{"Q", "GRAVITY_DOWN"}})
        EXPECT_STREQ(SkillShowGravity::ArrowAnimation(a.direction), a.animation) << a.direction;
}

TEST_F(SkillBoosterGravityTest, ABoardThatFallsSouthShowsNoArrows) {
    Draw({"G##", "123"});
    ASSERT_FALSE(board->isReverseGravity);
    skills().AddShowingGravitySkill(board.get());
    EXPECT_TRUE(skills().skills().front()->isDone);
    Step();
    EXPECT_TRUE(skills().IsStable());
}

TEST_F(SkillBoosterGravityTest, TheExtraMovesArriveOnceWithTheirFlight) {
    Brimlet::RegisterCommonEffectTemplates(rt::AssetLoader::Current());
    bool loaded = false;
    Brimlet::EffectManager::Instance()->CreateCommonEffect([&loaded] { loaded = true; });
    for (int i = 0; i < 10 && !loaded; ++i) AdvanceFrames(1);
    ASSERT_TRUE(loaded);
    ASSERT_NE(Brimlet::EffectManager::Instance()->common(), nullptr);

    GameState* state = GameState::Instance();
    state->SetCurrentMove(5);
    int changes = 0;
    state->MOVE_CHANGED.Subscribe([&changes] { ++changes; });
    state->extraMove = true;
    skills().AddApplyExtraMove();
    EXPECT_FALSE(state->extraMove);
    // A second booster step before the landing adds nothing more.
    skills().AddApplyExtraMove();
    EXPECT_EQ(state->CurrentMove(), 5);
    Advance(5);
    EXPECT_EQ(state->CurrentMove(), 7);
    EXPECT_EQ(state->RemainMove, 7);
    EXPECT_EQ(changes, 1);
    skills().AddApplyExtraMove();
    Advance(5);
    EXPECT_EQ(state->CurrentMove(), 7);
}

namespace {

class BoosterOpeningTest : public boardtest::EngineFixture {};

}  // namespace

TEST_F(BoosterOpeningTest, TheOpeningPlacesTheChosenBoostersBeforeThePlayersFirstTurn) {
    GameState::Instance()->booster_1 = true;
    Start(boardtest::BoardString({"123456", "234561", "345612", "456123"}), 5, "BA.C1:99", false);
    for (int i = 0; i < 300 && engine->state() != State::USERTURN; ++i) AdvanceFrames(1);
    ASSERT_EQ(engine->state(), State::USERTURN);
    std::string kinds;
    for (BlockBase* block : engine->board()->GetSpecialBlocks()) kinds += block->type == K::VERTICAL ? 'V' : block->type == K::BOMB ? 'B' : '?';
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, "BV");
    EXPECT_TRUE(GameState::Instance()->boosterApplied);
    EXPECT_TRUE(GameState::Instance()->boosters.empty());
}
