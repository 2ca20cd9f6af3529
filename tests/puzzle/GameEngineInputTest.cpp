// The player's touches on the engine: selecting and swiping, taps that fire a special piece,
// pairs of special pieces, and touches that must change nothing; one swipe through the board
// camera and the cells' colliders as the window delivers it.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "puzzle/engine/GameEngine.h"
#include "runtime/render/Camera.h"

using State = GameEngine::E_EngineState;

class GameEngineInputTest : public boardtest::EngineFixture {
protected:
    void Start(const std::vector<std::string>& rows) { EngineFixture::Start(rows, 5); }

    void Tap(BoardCell* cell) {
        engine->HandleMobileTouchBegan(cell);
        engine->HandleMobileTouchEnded(cell);
    }

    void Swipe(BoardCell* from, BoardCell* to) {
        engine->HandleMobileTouchBegan(from);
        engine->HandleMobileTouchMoved(to);
    }

    int Moves() const { return GameState::Instance()->CurrentMove(); }
};

// No ready match; three 1s line up when the right cell of the bottom row comes left.
const std::vector<std::string> kInputBoard = {"2341", "4565", "1121"};

TEST_F(GameEngineInputTest, SwipesSwapWithTheNeighbourInTheirMainDirection) {
    struct Case {
        const char* name;
        int fromCol, fromRow, toCol, toRow;
        State state;
        int moves;
    } cases[] = {
        {"exactly diagonal does nothing", 3, 0, 2, 1, State::USERTURN, 5},
        {"far and mostly sideways swaps with the side neighbour", 3, 0, 0, 1, State::POSTSWAP, 4},
        {"far and mostly down swaps with the one below", 3, 2, 2, 0, State::FAKESWAP, 5},
        {"no match: there and back, no move used", 0, 2, 1, 2, State::FAKESWAP, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(kInputBoard);
        Swipe(At(c.fromCol, c.fromRow), At(c.toCol, c.toRow));
        EXPECT_EQ(engine->state(), c.state);
        EXPECT_EQ(Moves(), c.moves);
    }
}

TEST_F(GameEngineInputTest, TapsSelectMoveTheSelectionAndClearIt) {
    Start(kInputBoard);
    Tap(At(0, 0));
    EXPECT_EQ(engine->selectedCell(), At(0, 0));
    EXPECT_TRUE(engine->cursor()->activeSelf());
    EXPECT_EQ(engine->holdingCell(), nullptr);
    // A cell that is not a neighbour takes the selection.
    Tap(At(3, 2));
    EXPECT_EQ(engine->selectedCell(), At(3, 2));
    // The selected cell again clears it.
    Tap(At(3, 2));
    EXPECT_EQ(engine->selectedCell(), nullptr);
    EXPECT_FALSE(engine->cursor()->activeSelf());
    // A touch that ends on another cell than it began changes nothing.
    engine->HandleMobileTouchBegan(At(0, 0));
    engine->HandleMobileTouchEnded(At(1, 0));
    EXPECT_EQ(engine->selectedCell(), nullptr);
    EXPECT_EQ(engine->holdingCell(), At(0, 0));
    // A tap next to the selection swaps the two.
    engine->CancelSelect();
    Tap(At(3, 0));
    Tap(At(2, 0));
    EXPECT_EQ(engine->state(), State::POSTSWAP);
    EXPECT_EQ(engine->selectedCell(), nullptr);
    EXPECT_EQ(Moves(), 4);
}

TEST_F(GameEngineInputTest, TapOnAPieceThatFiresOnATapPopsItAndUsesAMove) {
    Start({"123", "4V5"});
    BlockBase* piece = At(1, 0)->block;
    Tap(At(1, 0));
    EXPECT_EQ(engine->state(), State::POSTSWAP);
    EXPECT_EQ(piece->GetState(), E_BlockState::POPPING);
    EXPECT_EQ(engine->selectedCell(), nullptr);
    EXPECT_EQ(Moves(), 4);
    // Its line removal, north and south, sweeps the column.
    EXPECT_EQ(GameSkillManager::Instance().skills().size(), 2u);
    for (int i = 0; i < 100 && !engine->IsBoardStable(0.02f); ++i) AdvanceFrames(1);
    int left = 0;
    for (const auto& cell : engine->board()->GetListBoardCells()) left += cell->block ? 1 : 0;
    EXPECT_EQ(left, 4);
    EXPECT_EQ(At(1, 1)->block, nullptr);
}

TEST_F(GameEngineInputTest, PairsOfSpecialPiecesAreRecognised) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool pair;
    } cases[] = {
        {"two line pieces", {"VH3"}, true},
        {"a bomb and a line piece", {"EV3"}, true},
        {"a rainbow and a boomerang", {"WR3"}, true},
        {"two boomerangs", {"RR3"}, true},
        {"a rainbow and a plain piece", {"W23"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.rows);
        EXPECT_EQ(engine->CheckCombineSwap(At(0, 0), At(1, 0)), c.pair);
        EXPECT_EQ(GameSkillManager::Instance().skills().size(), c.pair ? 1u : 0u);
    }
    // A rainbow swapped with a plain piece is a real swap without a match.
    Start({"W23"});
    Swipe(At(0, 0), At(1, 0));
    EXPECT_EQ(engine->state(), State::POSTSWAP);
    EXPECT_EQ(Moves(), 4);
}

TEST_F(GameEngineInputTest, TouchesAreIgnoredWhileThePlayerMayNotMove) {
    Start(kInputBoard);
    EXPECT_TRUE(engine->IsAbleToMoveBlock());
    GameState::Instance()->IsBoardFreeze = 1;
    EXPECT_FALSE(engine->IsAbleToMoveBlock());
    GameState::Instance()->IsBoardFreeze = 0;
    GameState::Instance()->SetCurrentMove(0);
    EXPECT_FALSE(engine->IsAbleToMoveBlock());
}

TEST_F(GameEngineInputTest, ASwipeThroughTheBoardCamera) {
    rt::GameObject* cameraObject = rt::GameObject::Create("BoardCamera");
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    camera->orthographicSize = 750;
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    engine->gameCamera = camera;
    Start(kInputBoard);
    auto screen = [&](int col, int row) {
        const rt::Vec3 p = camera->WorldToScreenPoint(At(col, row)->GetWorldPosition());
        return rt::Vec2{p.x, p.y};
    };
    backend().PointerDown(screen(3, 0));
    AdvanceFrames(1);
    EXPECT_EQ(engine->holdingCell(), At(3, 0));
    backend().PointerMove(screen(2, 0));
    AdvanceFrames(1);
    backend().PointerUp(screen(2, 0));
    AdvanceFrames(1);
    EXPECT_NE(engine->state(), State::USERTURN);
    EXPECT_EQ(Moves(), 4);
}
