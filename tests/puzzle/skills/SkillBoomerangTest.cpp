/*
 * Checks boomerang flights on small drawn boards: which cell a flight picks, when it strikes and
 * how it ends. A flight claims its target through the cell's _targetingCount, which turns later
 * flights elsewhere and has to be back at 0 once the target is struck or given up. The tests
 * either pop an R piece, which adds two skills, or launch a flight directly, then advance the
 * board step by step.
 */
#include "puzzle/skills/SkillNewBoomerang.h"

#include <gtest/gtest.h>

#include "puzzle/skills/SkillTestSupport.h"

namespace {

class SkillBoomerangTest : public skilltest::SkillFixture {
protected:
    // The new skill is read from the back of the list that holds it, so the pointer is good only
    // while that skill is still listed.
    SkillNewBoomerang* Launch(int col, int row) {
        skills().AddTwoByTwoProjectileSkill(board.get(), Cell(col, row), false, false);
        return dynamic_cast<SkillNewBoomerang*>(skills().skills().back().get());
    }
    static std::string At(const BoardCell* cell) {
        return cell ? "(" + std::to_string(cell->Col()) + "," + std::to_string(cell->Row()) + ")" : "none";
    }
};

}  // namespace

TEST_F(SkillBoomerangTest, ABoomerangStrikesItsNeighboursThenFliesToTheMostValuableCellInASecond) {
    // The first string is the top row, so R stands at (0,1) and the box at (3,1).
    Draw({"R21X", "2131"});
    BoardCell* origin = Cell(0, 1);
    // The corner piece's two neighbours at once; the box, worth most, on arrival a second after
    // the step that starts the flight.
    EXPECT_EQ(Trace(60, origin, [&] { origin->block->SetPopByUser(); }), "0:(0,0)(1,1) 1:-1 51:(3,1)-1");
    EXPECT_TRUE(skills().IsStable());
    EXPECT_EQ(Cell(3, 1)->_targetingCount, 0);
}

TEST_F(SkillBoomerangTest, ASecondBoomerangLeavesACellWhoseLastHealthIsAlreadyAimedAt) {
    Draw({"12X", "213"});
    SkillNewBoomerang* first = Launch(0, 0);
    SkillNewBoomerang* second = Launch(0, 0);
    // No step has run yet: targets are chosen and claimed at launch.
    EXPECT_EQ(At(first->target()), "(2,1)");
    EXPECT_NE(At(second->target()), "(2,1)");
    EXPECT_EQ(Cell(2, 1)->_targetingCount, 1);
}

TEST_F(SkillBoomerangTest, ABoomerangWhoseTargetIsPoppedMeanwhileTurnsToAnotherCell) {
    Draw({"12X", "213"});
    SkillNewBoomerang* boomerang = Launch(0, 0);
    ASSERT_EQ(At(boomerang->target()), "(2,1)");
    for (int i = 0; i < 10; ++i) Step();
    Cell(2, 1)->block->SetPopByETC();
    int steps = 0;
    while (boomerang->target() == Cell(2, 1) && steps < 20) Step(), ++steps;
    EXPECT_LE(steps, 6);
    EXPECT_NE(boomerang->target(), nullptr);
    EXPECT_EQ(Cell(2, 1)->_targetingCount, 0);
    for (int i = 0; i < 120 && !skills().IsStable(); ++i) Step();
    EXPECT_TRUE(skills().IsStable());
}

TEST_F(SkillBoomerangTest, ABoomerangWithoutATargetEndsAtOnce) {
    Draw({"R"});
    BoardCell* origin = Cell(0, 0);
    origin->block->SetPopByUser();
    ASSERT_EQ(skills().skills().size(), 2u);
    Step();
    EXPECT_TRUE(skills().IsStable());
}

TEST_F(SkillBoomerangTest, ABoomerangHoversAtAWoodBlockStillInItsHitAndStrikesOnceItCan) {
    Draw({"12D", "213"});
    BlockBase* wood = Cell(2, 1)->block;
    wood->health = 2;
    SkillNewBoomerang* boomerang = Launch(0, 0);
    ASSERT_EQ(At(boomerang->target()), "(2,1)");
    for (int i = 0; i < 50; ++i) Step();
    // A hit just before the arrival: the wood, worth more now, stays the target.
    wood->SetPopByETC();
    ASSERT_EQ(wood->health, 1);
    ASSERT_FALSE(wood->IsPoppableState());
    Step();
    Step();
    EXPECT_FALSE(skills().IsStable());
    EXPECT_EQ(boomerang->target(), Cell(2, 1));
    // The wood's health goes from 2 to 1 by the earlier hit, then to 0 by the delayed strike.
    for (int i = 0; i < 100 && !skills().IsStable(); ++i) Step();
    EXPECT_TRUE(skills().IsStable());
    EXPECT_EQ(wood->health, 0);
}
