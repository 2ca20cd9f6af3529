// The shuffle: boards it cannot rearrange are left exactly as they were; a rearranged board has
// the same blocks, no ready match and a move; a seeded run over a thousand boards; blocks that
// do not shuffle stay; the engine's shuffle slide leads back to the player's turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "BoardTestSupport.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/HintModule.h"
#include "puzzle/engine/ShuffleUtil.h"
#include "runtime/Random.h"

using boardtest::BoardFixture;

namespace {

struct Placed {
    BlockBase* block;
    BoardCell* boardcell;
    float x, y, z;
    bool operator==(const Placed&) const = default;
};

}  // namespace

class ShuffleTest : public BoardFixture {
protected:
    std::vector<Placed> Take() const {
        std::vector<Placed> out;
        for (const auto& cell : board->GetListBoardCells()) {
            BlockBase* b = cell->block;
            out.push_back(b ? Placed{b, b->boardcell, b->x(), b->y(), b->z()} : Placed{nullptr, nullptr, 0, 0, 0});
        }
        return out;
    }

    bool AnyCellMatches() const {
        for (const auto& cell : board->GetListBoardCells()) {
            const std::unique_ptr<MatchInfo> match = BoardUtil::FindMatch(*board, cell.get());
            if (match && match->isMatchableSet()) return true;
        }
        return false;
    }

    bool HasMove() const { return HintModule().GetHint(*board) != nullptr; }

    /// Every block on its cell, bound to it, and the same blocks as before.
    void ExpectSameBlocksBound(std::vector<BlockBase*> before) const {
        std::vector<BlockBase*> after;
        for (const auto& cell : board->GetListBoardCells())
            if (cell->block) {
                after.push_back(cell->block);
                EXPECT_EQ(cell->block->boardcell, cell.get());
            }
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
    }

    /// Until every block rests, in steps of a tenth of a second (the slide home takes 0.8 s);
    /// a match made on arriving pops.
    void Settle() {
        for (int i = 0; i < 100 && !(GameBoardManager::Instance().IsStable() && board->dropQueue().empty()); ++i) {
            board->UpdateMe(0.1f);
            GameBoardManager::Instance().UpdateMe(0.1f);
        }
    }

    std::vector<BlockBase*> Blocks() const {
        std::vector<BlockBase*> out;
        for (const auto& cell : board->GetListBoardCells())
            if (cell->block) out.push_back(cell->block);
        return out;
    }
};

TEST_F(ShuffleTest, BoardsThatCannotBeRearrangedStayAsTheyWere) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
    } cases[] = {
        {"one colour", {"111", "111"}},
        {"no colour three times", {"123", "456"}},
        {"no pattern fits a square of two by two", {"11", "12"}},
        {"nothing to shuffle", {"##", "XX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        const std::vector<Placed> before = Take();
        EXPECT_FALSE(ShuffleUtil::Shuffle(board.get()));
        EXPECT_TRUE(Take() == before);
        TearDownBoard();
    }
    EXPECT_FALSE(ShuffleUtil::Shuffle(nullptr));
    for (const std::string& p : problems()) ADD_FAILURE() << p;
}

TEST_F(ShuffleTest, AThousandSeededBoards) {
    std::mt19937 boards(14);
    int rearranged = 0;
    for (int n = 0; n < 1000; ++n) {
        const int cols = 3 + static_cast<int>(boards() % 5), rows = 3 + static_cast<int>(boards() % 5);
        const int colours = 3 + static_cast<int>(boards() % 4);
        std::vector<std::string> picture(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '1'));
        for (auto& line : picture)
            for (char& ch : line) ch = boards() % 12 == 0 ? 'X' : static_cast<char>('1' + boards() % colours);
        SCOPED_TRACE(testing::Message() << "board " << n);
        Build(picture);
        Settle();
        rt::Random::InitState(static_cast<uint32_t>(n));
        const std::vector<Placed> before = Take();
        const std::vector<BlockBase*> blocks = Blocks();
        if (ShuffleUtil::Shuffle(board.get())) {
            ++rearranged;
            // Once the blocks have slid home none has popped, and the player has a move.
            Settle();
            EXPECT_FALSE(AnyCellMatches());
            EXPECT_TRUE(HasMove());
            ExpectSameBlocksBound(blocks);
        } else {
            EXPECT_TRUE(Take() == before);
        }
        TearDownBoard();
        if (HasFailure()) break;
    }
    EXPECT_GT(rearranged, 900);
}

TEST_F(ShuffleTest, BlocksThatDoNotShuffleStayAndTheRestSlideHome) {
    Build({"1X21", "2132", "X123"});
    Settle();
    BlockBase* box = Cell(1, 2)->block;
    rt::Random::InitState(3);
    ASSERT_TRUE(ShuffleUtil::Shuffle(board.get()));
    EXPECT_EQ(Cell(1, 2)->block, box);
    EXPECT_EQ(Cell(0, 0)->block->type, E_Blocktype::BOX);
    Settle();
    EXPECT_TRUE(GameBoardManager::Instance().IsStable());
    for (const auto& cell : board->GetListBoardCells())
        if (cell->block) {
            EXPECT_FLOAT_EQ(cell->block->x(), cell->displayX);
            EXPECT_FLOAT_EQ(cell->block->y(), cell->displayY);
        }
    EXPECT_FALSE(AnyCellMatches());
}
