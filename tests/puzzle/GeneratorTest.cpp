// Generators: the entries read from the system string, the production rule with its draw, its
// spent counts and its bring-down priority, layer entries that make iced blocks, the machine's
// placement, and the refill taking the generator's block.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardSystemsTestSupport.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/GeneratorSystem.h"
#include "runtime/Random.h"

class GeneratorTest : public systemtest::BoardSystemsFixture {
protected:
    /// A generator cell on top of a column of three plain blocks, with the given entries.
    Generator& Make(const std::string& entries, const std::string& direction = "") {
        std::string board = boardtest::BoardString({"G", "1", "2", "3"});
        if (!direction.empty()) {
            const std::size_t at = board.find("TA.S1");
            board.replace(at, 5, "TA.S1." + direction);
        }
        BuildStringWith(board, "G=0.5:" + entries);
        return *board_generator();
    }
    Generator* board_generator() const { return board->_sysGenerator->generators().front().get(); }

    static std::string Kind(const BlockBase* block) {
        if (!block) return "none";
        switch (block->type) {
            case E_Blocktype::NORMAL: return block->layered() ? "ice" + std::to_string(block->layered()->health) : "plain";
            case E_Blocktype::VERTICAL: return "vertical";
            case E_Blocktype::BOMB: return "bomb";
            case E_Blocktype::BRINGDOWN: return "bringdown";
            default: return "other";
        }
    }
};

TEST_F(GeneratorTest, TheEntriesAndTheCellLinkComeFromTheString) {
    Generator& g = Make("BE,2,100:LC.L2,3,20:BF.C1,1,5");
    EXPECT_EQ(g.cell(), Cell(0, 3));
    EXPECT_EQ(Cell(0, 3)->generator, &g);
    EXPECT_TRUE(Cell(0, 3)->isGenerator);
    ASSERT_EQ(g.entries().size(), 3u);
    const auto& bomb = *g.entries()[0];
    EXPECT_EQ(bomb.category, 'B');
    EXPECT_EQ(bomb.blocktype, E_Blocktype::BOMB);
    EXPECT_FALSE(bomb.param.has_value());
    EXPECT_EQ(bomb.maxcount, 2);
    EXPECT_EQ(bomb.remaincount, 2);
    EXPECT_EQ(bomb.prob, 100);
    const auto& ice = *g.entries()[1];
    EXPECT_EQ(ice.category, 'L');
    EXPECT_EQ(ice.blocklayeredtype, E_BlockLayeredType::ICE);
    ASSERT_TRUE(ice.param.has_value());
    EXPECT_EQ(ice.param->L, 2);
    EXPECT_TRUE(g.entries()[2]->isbringdown);
    EXPECT_TRUE(g.isBringdownGenerator());
    EXPECT_EQ(bomb.GetIconName(), "BOMB");
    EXPECT_EQ(ice.GetIconName(), "ICE");
    board->Destroy();
    EXPECT_EQ(Cell(0, 3)->generator, nullptr);
}

TEST_F(GeneratorTest, ASpentEntryGivesNothingAndTheRefillMakesAPlainBlock) {
    // A bomb, twice, at 100 %: two bombs, then nothing from the generator.
    Generator& g = Make("BE,2,100");
    EXPECT_EQ(Kind(g.GenerateBlock()), "bomb");
    EXPECT_EQ(Kind(g.GenerateBlock()), "bomb");
    EXPECT_EQ(Kind(g.GenerateBlock()), "none");
    EXPECT_EQ(g.entries()[0]->remaincount, 0);
    // The refill of the cell then makes a drop-table block.
    BoardCell* cell = Cell(0, 3);
    cell->setNewBlock();
    EXPECT_EQ(Kind(cell->block), "plain");
}

TEST_F(GeneratorTest, TheDrawChoosesTheFirstEntryWhoseRunningSumReachesIt) {
    // 0 % first, then 50 %: a draw of 0 takes the first, 1 to 50 the second, above 50 nothing.
    Generator& g = Make("BD,1000,0:BE,1000,50");
    rt::Random::InitState(77);
    std::vector<int> draws;
    for (int i = 0; i < 300; ++i) draws.push_back(rt::Random::Range(0, 100));
    rt::Random::InitState(77);
    int seen[3] = {0, 0, 0};
    for (int drawn : draws) {
        const std::string want = drawn == 0 ? "vertical" : drawn <= 50 ? "bomb" : "none";
        EXPECT_EQ(Kind(g.GenerateBlock()), want) << "draw " << drawn;
        ++seen[drawn == 0 ? 0 : drawn <= 50 ? 1 : 2];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST_F(GeneratorTest, ALayerEntryMakesAPlainBlockUnderIceWhateverItsLetter) {
    struct Case {
        const char* entry;
        const char* kind;
    } cases[] = {{"LC,1,100", "ice3"}, {"LA.L1,1,100", "ice1"}, {"LB.L2,1,100", "ice2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Generator& g = Make(c.entry);
        EXPECT_EQ(Kind(g.GenerateBlock()), c.kind);
        TearDownBoard();
    }
}

TEST_F(GeneratorTest, ABringDownGeneratorGivesTheLevelItsPieceWhileNoneIsOnTheBoard) {
    Generator& g = Make("BF,0,0:BE,5,100");
    GameState* state = GameState::Instance();
    state->isBringDownLevel = true;
    state->bringdownCountOnBoard = 0;
    state->bringdownRemain = 2;
    state->bringdownMax = 1;
    state->bringdownCollectedAtThisTurn = false;
    // Its count is spent, yet the piece comes: the priority does not use it.
    EXPECT_EQ(Kind(g.GenerateBlock()), "bringdown");
    EXPECT_EQ(state->bringdownCountOnBoard, 1);
    // One on the board: the draw decides, and the spent bring-down entry is skipped on draws
    // above 0.
    rt::Random::InitState(5);
    const int drawn = rt::Random::Range(0, 100);
    rt::Random::InitState(5);
    EXPECT_EQ(Kind(g.GenerateBlock()), drawn == 0 ? "none" : "bomb");
    // Gone from the board and one more to come: the priority again.
    state->bringdownCountOnBoard = 0;
    EXPECT_EQ(Kind(g.GenerateBlock()), "bringdown");
    // None left to come: the entries decide.
    state->bringdownCountOnBoard = 0;
    state->bringdownRemain = 0;
    rt::Random::InitState(6);
    EXPECT_NE(Kind(g.GenerateBlock()), "bringdown");
}

TEST_F(GeneratorTest, TheFilterHoldsBringDownPiecesToTheLevelsLimits) {
    Generator& g = Make("BE,1,100");
    GameState* state = GameState::Instance();
    EXPECT_TRUE(g.FilterBlock(E_Blocktype::BOMB));
    state->bringdownMax = 1;
    state->bringdownCountOnBoard = 0;
    state->isBringDownLevel = false;
    state->bringdownCollectedAtThisTurn = false;
    EXPECT_TRUE(g.FilterBlock(E_Blocktype::BRINGDOWN));
    state->bringdownCountOnBoard = 1;
    EXPECT_FALSE(g.FilterBlock(E_Blocktype::BRINGDOWN));
    state->bringdownCountOnBoard = 0;
    state->bringdownCollectedAtThisTurn = true;
    EXPECT_FALSE(g.FilterBlock(E_Blocktype::BRINGDOWN));
}

TEST_F(GeneratorTest, TheMachineTurnsWithTheDropDirection) {
    struct Case {
        const char* direction;
        float angle;
        float dx, dy;
    } cases[] = {{"", 0, 0, 60}, {"D2", 180, 0, -60}, {"D1", 90, -60, 0}, {"D3", -90, 60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Generator& g = Make("BE,1,50:BD,1,50", c.direction);
        BoardCell* cell = g.cell();
        const rt::Transform* machine = g.machine().object()->transform();
        const rt::Transform* effect = g.actionEffect().object()->transform();
        EXPECT_FLOAT_EQ(machine->localPosition().x, cell->displayX);
        EXPECT_FLOAT_EQ(machine->localPosition().y, cell->displayY);
        EXPECT_NEAR(effect->localPosition().x, cell->displayX + c.dx, 1e-3);
        EXPECT_NEAR(effect->localPosition().y, cell->displayY + c.dy, 1e-3);
        EXPECT_FLOAT_EQ(effect->localPosition().z, -10);
        const float z = machine->localRotation().EulerAngles().z;
        EXPECT_NEAR(std::fmod(z - c.angle + 720.0f, 360.0f), 0.0f, 0.01f);
        // Two icons at −18 and +18 above the machine.
        ASSERT_EQ(g.icons().size(), 2u);
        EXPECT_FLOAT_EQ(g.icons()[0]->transform()->localPosition().x, -18);
        EXPECT_FLOAT_EQ(g.icons()[1]->transform()->localPosition().x, 18);
        EXPECT_FLOAT_EQ(g.icons()[1]->transform()->localPosition().y, 75);
        TearDownBoard();
    }
}

TEST_F(GeneratorTest, TheRefillOfAnEmptiedGeneratorCellTakesItsProducts) {
    // The generator over a column of three plain blocks makes bombs when the top one goes.
    Make("BE,1,100");
    BoardCell* top = Cell(0, 3);
    EXPECT_EQ(top->block, nullptr);
    board->onEmpty(top);
    for (int i = 0; i < 60; ++i) Tick(), AdvanceFrames(1);
    ASSERT_NE(top->block, nullptr);
    EXPECT_EQ(Kind(top->block), "bomb");
}
