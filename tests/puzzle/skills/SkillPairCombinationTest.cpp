// The combinations of swapped special pieces: which cells each pair hits on one fixed board, the
// blast sequence of two bombs by where they meet, the bomb with a line piece that gathers its
// neighbours, and the boomerang pairs with their board freeze and carried kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/engine/GameState.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/skills/BombSkills.h"
#include "puzzle/skills/SkillDoubleThreeByThreeCombination.h"
#include "puzzle/skills/SkillLineRemove.h"
#include "puzzle/skills/SkillNewBoomerang.h"
#include "puzzle/skills/SkillNormalPlane.h"
#include "puzzle/skills/SkillTestSupport.h"
#include "puzzle/skills/SkillThreeByThreePlusFourByOne.h"
#include "puzzle/skills/SkillTwoByTwoCombination.h"
#include "puzzle/skills/SkillTwoByTwoCombinationBoomerang.h"
#include "puzzle/skills/SkillTwoByTwoOtherCombination.h"
#include "runtime/animation/SkeletonData.h"

namespace {

using K = E_Blocktype;

/// Seven by seven plain pieces without a ready match; boxes, worth most to a boomerang, at
/// (4,6), (6,6), (4,4) and (6,0): the best row is 6, and the best spot for a bomb (4,4).
const std::vector<std::string> kPairBoard = {"1234X6X", "2345612", "3456X23", "4561234", "5612345", "6123456", "123456X"};

class SkillPairCombinationTest : public skilltest::SkillFixture {
protected:
    /// One frame, then a fixed step of everything but the board, which would drop pieces into
    /// the holes and match them: what is hit is the skills' doing alone.
    void StepWithoutBoard() {
        AdvanceFrames(1);
        GameBoardManager::Instance().UpdateMe(kStep);
        GameEffectManager::Instance().UpdateMe(kStep);
        GameSkillManager::Instance().UpdateMe(kStep);
    }

    /// Swaps the pieces of the two cells as the player does and runs until every skill has
    /// ended; the cells whose piece was hit (popped, worn down or taken away) are 'x'.
    std::string Hits(int fromCol, int fromRow, int toCol, int toRow, int limit = 600) {
        std::map<const BlockBase*, std::weak_ptr<BlockBase>> kept;
        std::map<const BlockBase*, std::pair<const BoardCell*, int>> start;
        for (const auto& cell : board->GetListBoardCells())
            if (BlockBase* b = cell->block) {
                kept[b] = WeakBlock(b);
                start[b] = {cell.get(), b->health};
            }
        std::map<const BoardCell*, bool> hit;
        auto look = [&] {
            for (auto& [block, weak] : kept) {
                std::shared_ptr<BlockBase> b = weak.lock();
                const auto [cell, health] = start[block];
                if (!b || b->IsPoppingState() || b->IsReadyToDisposeState() || b->health < health) hit[cell] = true;
            }
        };
        EXPECT_TRUE(skills().AddCombinationSkill(board.get(), Cell(fromCol, fromRow), Cell(toCol, toRow)));
        for (int i = 0; i < limit && !skills().IsStable(); ++i) StepWithoutBoard(), look();
        EXPECT_TRUE(skills().IsStable());
        return Picture(7, 7, [&](const BoardCell& cell) { return hit[&cell] ? 'x' : '.'; });
    }

    /// The origins of the skills of the class added by each step, as "step:(c,r)...".
    template <class Skill>
    std::string Added(int steps) {
        std::string out;
        std::vector<const GameSkillBase*> seen;
        for (int step = 1; step <= steps; ++step) {
            Step();
            std::string cells;
            for (const auto& skill : skills().skills()) {
                auto* s = dynamic_cast<const Skill*>(skill.get());
                if (!s || std::find(seen.begin(), seen.end(), s) != seen.end()) continue;
                seen.push_back(s);
                cells += "(" + std::to_string(s->origin()->Col()) + "," + std::to_string(s->origin()->Row()) + ")";
            }
            if (!cells.empty()) out += (out.empty() ? "" : " ") + std::to_string(step) + ":" + cells;
        }
        return out;
    }
};

}  // namespace

TEST_F(SkillPairCombinationTest, EveryPairOfSpecialPiecesHitsItsCellsOnAFixedBoard) {
    struct Case {
        K master, slave;
        std::vector<std::string> hits;
    };
    // The master is dragged from (2,3) onto the slave at (3,3), where the combination fires. A
    // box also breaks when a piece beside it is popped by a skill. Lines cross; bombs blast
    // around the cell, with a line piece three rows and three columns; boomerangs strike around
    // the cell and fly to the boxes, carrying a line through row 6 or column 4, or a bomb to
    // (4,4); rainbows reach the commonest colour's pieces, or, together, everything.
    const std::vector<Case> cases = {
        {K::VERTICAL, K::VERTICAL, {"...xx..", "...x...", "...xx..", "xxxxxxx", "...x...", "...x...", "...x..."}},
        {K::VERTICAL, K::HORIZONTAL, {"...xx..", "...x...", "...xx..", "xxxxxxx", "...x...", "...x...", "...x..."}},
        {K::HORIZONTAL, K::HORIZONTAL, {"...xx..", "...x...", "...xx..", "xxxxxxx", "...x...", "...x...", "...x..."}},
        {K::BOMB, K::BOMB, {"..xxx..", ".xxxxx.", "xxxxxxx", "xxxxxxx", "xxxxxxx", ".xxxxx.", "..xxx.."}},
        {K::BOMB, K::VERTICAL, {"..xxx..", "..xxx..", "xxxxxxx", "xxxxxxx", "xxxxxxx", "..xxx..", "..xxx.."}},
        {K::HORIZONTAL, K::BOMB, {"..xxx..", "..xxx..", "xxxxxxx", "xxxxxxx", "xxxxxxx", "..xxx..", "..xxx.."}},
        {K::BOOMERANG, K::BOOMERANG, {"....x.x", ".......", "..xxx..", "..xxx..", "..xxx..", ".......", "......x"}},
        {K::BOOMERANG, K::VERTICAL, {"....x..", "....x..", "...xx..", "..xxx..", "...xx..", "....x..", "....x.."}},
        {K::HORIZONTAL, K::BOOMERANG, {"xxxxxxx", ".......", "...xx..", "..xxx..", "...x...", ".......", "......."}},
        {K::BOOMERANG, K::BOMB, {"...xxxx", "..xxxxx", "..xxxxx", "..xxxxx", "...xxx.", ".......", "......."}},
        {K::RAINBOW, K::RAINBOW, {"xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx"}},
        {K::RAINBOW, K::VERTICAL, {"xxxxxxx", "x.xx.x.", "xxxxxxx", "xxxxxxx", "x.xx.x.", "xxxxxxx", "x.xx.xx"}},
        {K::BOMB, K::RAINBOW, {"xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", ".xxxxxx"}},
        {K::RAINBOW, K::BOOMERANG, {"x.xxxxx", ".xxx..x", "xxx.x.x", "xxxx.xx", "x.x.xxx", "..xxxx.", "..xxx.x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.master)) + " onto " + std::to_string(static_cast<int>(c.slave)));
        Draw(kPairBoard);
        Place(2, 3, c.master);
        Place(3, 3, c.slave);
        const std::string hits = Hits(2, 3, 3, 3);
        std::string expected;
        for (const std::string& row : c.hits) expected += (expected.empty() ? "" : "/") + row;
        EXPECT_EQ(hits, expected);
        TearDownBoard();
    }
}

TEST_F(SkillPairCombinationTest, TwoBombsBlastNorthSouthWestEastThenTheDiagonalsUpToTheFirstOffTheBoard) {
    struct Case {
        const char* name;
        int masterCol, masterRow, slaveCol, slaveRow;
        std::string blasts;
    };
    // Blasts about 0.06 s apart, from the step after the slide and the flash.
    const std::vector<Case> cases = {
        {"middle", 4, 4, 5, 4, "6:(5,6) 9:(5,2) 12:(3,4) 15:(7,4) 18:(4,3)(4,5)(6,3)(6,5)"},
        {"left edge: no west blast and no diagonal", 1, 4, 0, 4, "6:(0,6) 9:(0,2) 15:(2,4)"},
        {"bottom row: no south blast and no diagonal", 5, 1, 5, 0, "6:(5,2) 12:(3,0) 15:(7,0)"},
        {"top row: only the lower left diagonal", 5, 7, 5, 8, "9:(5,6) 12:(3,8) 15:(7,8) 18:(4,7)"},
        {"right edge: the two left diagonals", 10, 4, 11, 4, "6:(11,6) 9:(11,2) 12:(9,4) 18:(10,3)(10,5)"},
    };
    // The whole grid in plain pieces without a ready match.
    std::vector<std::string> grid;
    for (int row = 8; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < 12; ++col) line += static_cast<char>('1' + (col + 2 * row) % 6);
        grid.push_back(line);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(grid);
        BlockBase* master = Place(c.masterCol, c.masterRow, K::BOMB);
        const std::weak_ptr<BlockBase> pieces[] = {WeakBlock(master), WeakBlock(Place(c.slaveCol, c.slaveRow, K::BOMB))};
        ASSERT_TRUE(skills().AddCombinationSkill(board.get(), Cell(c.masterCol, c.masterRow), Cell(c.slaveCol, c.slaveRow)));
        auto* pair = dynamic_cast<SkillDoubleThreeByThreeCombination*>(skills().skills().front().get());
        ASSERT_NE(pair, nullptr);
        EXPECT_EQ(master->GetState(), E_BlockState::HOLDINGBYSKILL);
        EXPECT_EQ(Added<SkillBomb>(40), c.blasts);
        // Both pieces are collected at the end, wherever the blasts went.
        for (const auto& piece : pieces) EXPECT_TRUE(piece.expired() || piece.lock()->IsReadyToDisposeState());
        TearDownBoard();
    }
}

TEST_F(SkillPairCombinationTest, ABombWithALinePieceGathersItsPlainNeighboursAndKeepsTheCellsUntilAfterTheColumns) {
    // A long flash: the skill ends with it, not with its own countdown.
    AddAnimatedTemplate("SPECIALBLOCKCOMBINE", {{"PLAY", 2.0f}});
    Draw(kPairBoard);
    Place(2, 3, K::BOMB);
    Place(3, 3, K::HORIZONTAL);
    const std::weak_ptr<BlockBase> special = WeakBlock(Place(4, 4, K::VERTICAL));
    const std::weak_ptr<BlockBase> gathered = WeakBlock(Cell(3, 4)->block);
    ASSERT_TRUE(skills().AddCombinationSkill(board.get(), Cell(2, 3), Cell(3, 3)));
    auto* pair = dynamic_cast<SkillThreeByThreePlusFourByOne*>(skills().skills().front().get());
    ASSERT_NE(pair, nullptr);
    // The plain neighbours but the master are out of reach; the line piece beside is not.
    const std::string states = Picture(7, 7, [](const BoardCell& cell) {
        if (!cell.block) return '.';
        if (cell.block->GetState() == E_BlockState::INVINCIBLEBYEXTERNAL) return 'g';
        return cell.block->GetState() == E_BlockState::HOLDINGBYSKILL ? 'h' : '.';
    });
    EXPECT_EQ(states, "......./......./..gg.../..hhg../..ggg../......./.......");
    EXPECT_EQ(pair->ownedCells().size(), 8u);
    EXPECT_EQ(special.lock()->GetState(), E_BlockState::STABLE);

    // The slide, the flash, two updates, then the rows; 0.3 s later the columns, when the
    // gathered pieces go; 0.45 s later the cells are let go and both pieces collected.
    int rows = 0, columns = 0, released = 0, done = 0;
    for (int step = 1; step <= 150 && !done; ++step) {
        const int lines = static_cast<int>(std::count_if(skills().skills().begin(), skills().skills().end(), [](const auto& s) {
            return dynamic_cast<const SkillLineRemove*>(s.get()) != nullptr;
        }));
        StepWithoutBoard();
        const int now = static_cast<int>(std::count_if(skills().skills().begin(), skills().skills().end(), [](const auto& s) {
            return dynamic_cast<const SkillLineRemove*>(s.get()) != nullptr;
        }));
        if (!rows && now > lines) rows = step;
        if (rows && !columns && pair->step() == 4) {
            columns = step;
            EXPECT_TRUE(gathered.expired() || gathered.lock()->IsReadyToDisposeState());
        }
        if (columns && !released && !Cell(2, 2)->isTemporaryOwned()) released = step;
        if (skills().skills().end() == std::find_if(skills().skills().begin(), skills().skills().end(),
                                                    [pair](const auto& s) { return s.get() == pair; }))
            done = step;
        if (rows && !columns) {
            EXPECT_FALSE(gathered.expired()) << step;
        }
    }
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(columns, 23);
    EXPECT_EQ(released, 45);
    EXPECT_EQ(done, 107);
    EXPECT_TRUE(special.expired() || special.lock()->IsReadyToDisposeState());
}

TEST_F(SkillPairCombinationTest, BoomerangPairsFreezeTheBoardUntilTheirFinishAtTheLatest) {
    struct Case {
        K master, slave;
        float delay;
        int finish;      // the step that ends the skill
        int unfrozen;    // the first step after which the board is no longer frozen
    };
    const std::vector<Case> cases = {
        // The slide ends in step 5 with the merge, the strike comes two steps later, the wait of a
        // second from the step after; a longer freeze is dropped at the finish.
        {K::BOOMERANG, K::BOOMERANG, 5.0f, 60, 60},
        {K::VERTICAL, K::BOOMERANG, 5.0f, 60, 60},
        {K::BOOMERANG, K::BOOMERANG, 0.5f, 60, 25},
    };
    // The tuning outlives the test: put back what it was, however the test ends.
    struct KeptDelay {
        float value = IngameSettings::ITEM_COMBINE_DELAY();
        ~KeptDelay() { IngameSettings::SetITEM_COMBINE_DELAY(value); }
    } kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.master)) + " with delay " + std::to_string(c.delay));
        IngameSettings::SetITEM_COMBINE_DELAY(c.delay);
        Draw(kPairBoard);
        Place(2, 3, c.master);
        Place(3, 3, c.slave);
        ASSERT_TRUE(skills().AddCombinationSkill(board.get(), Cell(2, 3), Cell(3, 3)));
        const GameSkillBase* pair = skills().skills().front().get();
        EXPECT_FLOAT_EQ(GameState::Instance()->IsBoardFreeze, c.delay);
        int finish = 0, unfrozen = 0;
        for (int step = 1; step <= 200 && !finish; ++step) {
            Step();
            if (!unfrozen && !(GameState::Instance()->IsBoardFreeze > 0)) unfrozen = step;
            if (std::none_of(skills().skills().begin(), skills().skills().end(), [pair](const auto& s) { return s.get() == pair; }))
                finish = step;
        }
        EXPECT_EQ(finish, c.finish);
        EXPECT_EQ(unfrozen, c.unfrozen);
        EXPECT_FLOAT_EQ(GameState::Instance()->IsBoardFreeze, 0);
        TearDownBoard();
    }
}

TEST_F(SkillPairCombinationTest, TwoBoomerangsSendThreeBoomerangsToThreeDifferentCellsOfLastHealth) {
    Draw(kPairBoard);
    Place(2, 3, K::BOOMERANG);
    Place(3, 3, K::BOOMERANG);
    ASSERT_TRUE(skills().AddCombinationSkill(board.get(), Cell(2, 3), Cell(3, 3)));
    std::vector<const SkillNewBoomerang*> flying;
    for (int i = 0; i < 20 && flying.empty(); ++i) {
        StepWithoutBoard();
        for (const auto& skill : skills().skills())
            if (auto* b = dynamic_cast<const SkillNewBoomerang*>(skill.get())) flying.push_back(b);
    }
    ASSERT_EQ(flying.size(), 3u);
    std::vector<const BoardCell*> targets;
    for (const SkillNewBoomerang* b : flying) {
        ASSERT_NE(b->target(), nullptr);
        EXPECT_EQ(b->target()->block->type, K::BOX);
        EXPECT_EQ(std::count(targets.begin(), targets.end(), b->target()), 0);
        targets.push_back(b->target());
    }
}

TEST_F(SkillPairCombinationTest, TheCarryingBoomerangFliesWithItsKindsLookAndFiresItAtItsTarget) {
    // The pooled skins know the flight animations, so the one played can be read.
    auto data = std::make_shared<rt::SkeletonData>();
    for (const char* name : {"PLANEMOVESTART", "PLANEMOVE", "PLANExROCKET_VERTICAL", "PLANExROCKET_HORIZONTAL", "PLANExBOMB", "TARGETING"})
        data->animations.push_back({name, 0.1f, {}});
    struct Case {
        K carried;
        std::string animation;
        std::string target;
        std::string fired;  // the skills listed after the arrival
    };
    const std::vector<Case> cases = {
        {K::VERTICAL, "PLANExROCKET_VERTICAL", "", "line N, line S"},
        {K::HORIZONTAL, "PLANExROCKET_HORIZONTAL", "", "line W, line E"},
        {K::BOMB, "PLANExBOMB", "(4,4)", "bomb2"},
        {K::BONUSBOMB, "PLANEMOVE", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.carried));
        Draw(kPairBoard);
        // More skins than the pool keeps, so the two the boomerang takes are among them.
        std::vector<std::shared_ptr<Brimlet::PoolItemContainer>> items;
        for (int i = 0; i < 16; ++i) {
            items.push_back(IngameObjectPoolManager::Instance()->GetItem("WILD_SPINE"));
            items.back()->GetItem()->GetComponent<rt::SkeletonAnimation>()->SetSkeletonData(data);
        }
        for (const auto& item : items) IngameObjectPoolManager::Instance()->ReleaseItem(item);
        skills().AddTwoByTwoCombinationProjectileSkill(board.get(), Cell(3, 3), c.carried, false);
        const std::shared_ptr<GameSkillBase> kept = skills().skills().front();
        auto* boomerang = dynamic_cast<SkillTwoByTwoCombinationBoomerang*>(kept.get());
        ASSERT_NE(boomerang, nullptr);
        ASSERT_NE(boomerang->target(), nullptr);
        const BoardCell* target = boomerang->target();
        const std::weak_ptr<BlockBase> struck = WeakBlock(target->block);
        if (!c.target.empty()) {
            EXPECT_EQ("(" + std::to_string(target->Col()) + "," + std::to_string(target->Row()) + ")", c.target);
        }
        std::string animation;
        std::string fired;
        for (int i = 0; i < 100 && !boomerang->isDone; ++i) {
            StepWithoutBoard();
            if (boomerang->step() != 1 || !animation.empty()) continue;
            for (const auto& child : GameBoardDisplayManager::Instance().layer(3)->transform()->children())
                if (auto* skin = child->gameObject()->GetComponent<rt::SkeletonAnimation>(); skin && skin->current() && skin->current()->loop)
                    animation = skin->current()->animation->name;
        }
        // What the arrival fired, listed behind the boomerang in the same step.
        for (const auto& skill : skills().skills()) {
            if (auto* line = dynamic_cast<const SkillLineRemove*>(skill.get()))
                fired += std::string(fired.empty() ? "" : ", ") + "line " + "SNEW"[static_cast<int>(line->direction())];
            if (dynamic_cast<const SkillBomb2*>(skill.get())) fired += "bomb2";
        }
        EXPECT_EQ(animation, c.animation);
        EXPECT_EQ(fired, c.fired);
        EXPECT_TRUE(struck.expired() || struck.lock()->IsPoppingState() || struck.lock()->health < 1);
        EXPECT_EQ(target->_targetingCount, 0);
        TearDownBoard();
    }
}
