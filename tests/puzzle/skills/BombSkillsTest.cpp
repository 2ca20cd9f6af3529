/*
 * Fires the bomb skills on small boards in fixed steps and compares what they hit, and at which
 * step, with exact text. The table test hands the firing to Trace and gets back entries of a step
 * and its cells, with -1 marking the end. The other two tests run the steps themselves and read
 * the board back as a picture, top row first, to check refilling and carpets. A board is torn down
 * before the next one is drawn in the same test.
 */
#include "puzzle/skills/BombSkills.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/SkillTestSupport.h"

namespace {

/// Seven by seven plain pieces without a ready match.
const std::vector<std::string> kBombBoard = {"1234561", "2345612", "3456123", "4561234", "5612345", "6123456", "1234561"};

class BombSkillsTest : public skilltest::SkillFixture {
protected:
    // The strings list the top row first while row 0 is the bottom one, so the row is flipped: row
    // 4 of seven is rows[6 - 4], the third string.
    std::vector<std::string> With(int col, int row, char glyph) const {
        std::vector<std::string> rows = kBombBoard;
        rows[rows.size() - 1 - static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = glyph;
        return rows;
    }
};

}  // namespace

TEST_F(BombSkillsTest, EachBombSkillHitsItsAreaInPhasesAndEndsAfterItsTime) {
    struct Case {
        const char* name;
        // Also picks the call that fires; NONE stands for AddBombSkill.
        E_Blocktype kind;
        int col, row;
        std::vector<std::string> rows;
        int steps;
        std::string trace;
    };
    const std::string ring = "0:(2,2)(3,2)(4,2)(2,3)(4,3)(2,4)(3,4)(4,4)";
    // The second phase at step 7 adds the five-by-five square around the origin without its
    // corners. With a shield at (3,4), the first phase still hits the shield's cell, but (3,5)
    // behind it is spared.
    const std::vector<Case> cases = {
        {"lone bomb in the middle", E_Blocktype::BOMB, 3, 3, kBombBoard, 23,
         ring + " 7:(2,1)(3,1)(4,1)(1,2)(5,2)(1,3)(5,3)(1,4)(5,4)(2,5)(3,5)(4,5) 23:-1"},
        {"lone bomb in a corner", E_Blocktype::BOMB, 0, 0, kBombBoard, 23, "0:(1,0)(0,1)(1,1) 7:(2,0)(2,1)(0,2)(1,2) 23:-1"},
        {"lone bomb beside a bare shield", E_Blocktype::BOMB, 3, 3, With(3, 4, 'S'), 23,
         ring + " 7:(2,1)(3,1)(4,1)(1,2)(5,2)(1,3)(5,3)(1,4)(5,4)(2,5)(4,5) 23:-1"},
        {"one blast of two bombs", E_Blocktype::NONE, 3, 3, kBombBoard, 20, ring + " 20:-1"},
        {"bonus bomb", E_Blocktype::BONUSBOMB, 3, 3, kBombBoard, 20, "0:(3,2)(2,3)(4,3)(3,4) 20:-1"},
    };
    // The countdowns run in single precision: 0.13 s takes 7 steps, 0.3 s 16 and 0.4 s 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.rows);
        BoardCell* origin = Cell(c.col, c.row);
        auto fire = [&] {
            if (c.kind == E_Blocktype::BOMB) skills().AddBombSkill2(board.get(), origin, false);
            if (c.kind == E_Blocktype::BONUSBOMB) skills().AddBonusBombSkill(board.get(), origin);
            if (c.kind == E_Blocktype::NONE) skills().AddBombSkill(board.get(), origin, false, false);
        };
        EXPECT_EQ(Trace(c.steps, origin, fire), c.trace);
        EXPECT_TRUE(skills().IsStable());
        TearDownBoard();
    }
}

TEST_F(BombSkillsTest, CellsABombOwnsAreRefilledOnlyOnceItEnds) {
    Draw({"ggggg", "12312", "23123", "31231", "12312"});
    skills().AddBombSkill2(board.get(), Cell(2, 1), false);
    // Stops one step before the bomb's end at step 23, while its cells are still owned. The origin
    // keeps its plain piece, as no bomb was placed there.
    for (int i = 0; i < 22; ++i) Step();
    // The popped pieces are gone, and nothing falls into their owned cells.
    EXPECT_EQ(Picture(5, 5, [](const BoardCell& c) { return c.block ? 'b' : '.'; }), "bbbbb/b...b/...../..b../.....");
    EXPECT_TRUE(Cell(2, 2)->isTemporaryOwned());
    for (int i = 0; i < 100; ++i) Step();
    EXPECT_FALSE(Cell(2, 2)->isTemporaryOwned());
    EXPECT_EQ(Picture(5, 5, [](const BoardCell& c) { return c.block ? 'b' : '.'; }), "bbbbb/bbbbb/bbbbb/bbbbb/bbbbb");
}

TEST_F(BombSkillsTest, ABombFromACarpetLaysItOnItsAreaButNotBehindAWoodBlock) {
    Draw(With(3, 4, 'D'));
    // The carpet under the bomb is what it spreads, so it is laid before the bomb pops. Neither
    // the wood block's cell (3,4) nor (3,5) behind it gets any.
    Cell(3, 3)->tile->SetCarpet();
    skills().AddSpecialPopSkill(board.get(), Cell(3, 3), Place(3, 3, E_Blocktype::BOMB));
    for (int i = 0; i < 25; ++i) Step();
    EXPECT_EQ(Picture(7, 7, [](const BoardCell& c) { return c.tile && c.tile->IsCarpeted() ? 'c' : '.'; }),
              "......./..c.c../.cc.cc./.ccccc./.ccccc./..ccc../.......");
}
