// The object factory: kinds and their records, the per-tick pass, batched disposal, the
// counters of the clear targets, and destruction that is safe to repeat.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "puzzle/engine/GameBoardObjectParameter.h"
#include "puzzle/pieces/NormalBlock.h"
#include "puzzle/pieces/TileBase.h"

using boardtest::BoardFixture;

TEST_F(BoardFixture, FactoryMakesEveryKindWithItsRecordAndNoneForToyBall) {
    GameBoardManager& factory = GameBoardManager::Instance();
    EXPECT_EQ(factory.AllocBlock(E_Blocktype::TOYBALL, nullptr), nullptr);
    EXPECT_EQ(factory.AllocBlock(E_Blocktype::NONE, nullptr), nullptr);
    EXPECT_EQ(factory.AllocTile(E_Tiletype::NONE, nullptr), nullptr);
    // The refused requests above must leave no entry behind, because the count of sixteen further
    // down relies on the list starting empty.
    EXPECT_TRUE(factory.blocks().empty());
    GameBoardObjectParameter none;
    for (int kind = 1; kind <= 17; ++kind) {
        // Kind 16 is left out, so the loop makes sixteen of the seventeen kinds, which is the size
        // expected after it.
        if (kind == 16) continue;
        BlockBase* block = factory.AllocBlock(static_cast<E_Blocktype>(kind), &none);
        // A null block has to stop the test here, since the next lines read its fields.
        ASSERT_NE(block, nullptr) << kind;
        EXPECT_EQ(static_cast<int>(block->type), kind);
        EXPECT_EQ(block->health, kind == 14 ? 7 : 1) << kind;  // a big plate has seven levels
    }
    EXPECT_EQ(factory.blocks().size(), 16u);
    EXPECT_EQ(factory.blocks()[0]->Skin()->name(), "NORMAL_SPINE");
}

TEST_F(BoardFixture, PlainBlockColoursAndSkins) {
    GameBoardObjectParameter green;
    green.C = 3;
    // The cast is unchecked and holds only because the kind asked for is NORMAL; GetSubSkinName is
    // then called through the derived type.
    auto* block = static_cast<NormalBlock*>(GameBoardManager::Instance().AllocBlock(E_Blocktype::NORMAL, &green));
    EXPECT_EQ(block->GetSubSkinName(), "block_green");
    // Colours outside 1 to 6 fall back to red, shown by 0 and 7. The field is written directly,
    // with no refresh call, so the skin name has to follow the current colour at the time of the
    // call.
    for (auto [colour, skin] : {std::pair{1, "block_red"}, {6, "block_blue"}, {7, "block_red"}, {0, "block_red"}}) {
        block->color = colour;
        EXPECT_EQ(block->GetSubSkinName(), skin);
    }
    // With C left at its default the block gets a drawn colour, so only the range 1 to 6 can be
    // checked.
    GameBoardObjectParameter drawn;
    BlockBase* random = GameBoardManager::Instance().AllocBlock(E_Blocktype::NORMAL, &drawn);
    EXPECT_GE(random->color, 1);
    EXPECT_LE(random->color, 6);
}

TEST_F(BoardFixture, BlocksMadeDuringThePassWaitForTheNextTick) {
    Build({"1"});
    GameBoardManager& factory = GameBoardManager::Instance();
    factory.UpdateMe(kStep);
    ASSERT_TRUE(factory.IsStable());
    BlockBase* late = nullptr;
    // A block popped this tick leaves; one made meanwhile is first stepped on the next tick.
    Cell(0, 0)->block->SetPop(false, false);
    // These ticks give the pop time to finish, so the cell is empty before the next tick is run.
    for (int i = 0; i < 11; ++i) factory.UpdateMe(kStep);
    late = factory.AllocBlock(E_Blocktype::NORMAL, nullptr);
    // checkOnce tells whether a block has been stepped: it is still false after creation and turns
    // true with the one tick at the end.
    EXPECT_FALSE(late->checkOnce);
    // The test has made two blocks, one through Build and one directly, yet one entry remains.
    EXPECT_EQ(factory.blocks().size(), 1u);
    EXPECT_EQ(Cell(0, 0)->block, nullptr);
    factory.UpdateMe(kStep);
    EXPECT_TRUE(late->checkOnce);
}

TEST_F(BoardFixture, ClearTargetCountersFollowCreatedBubblesAndCarpets) {
    GameState* state = GameState::Instance();
    // The remaining count is compared with its earlier value, so it may start anywhere, while the
    // on-board count is compared with 1 and has to start at zero.
    const int remainBefore = state->bringdownRemain;
    GameBoardManager::Instance().AllocBlock(E_Blocktype::BRINGDOWN, nullptr);
    EXPECT_EQ(state->bringdownCountOnBoard, 1);
    EXPECT_EQ(state->bringdownRemain, remainBefore - 1);
    Build({"#"});
    Cell(0, 0)->tile->SetCarpet();
    ASSERT_NE(Cell(0, 0)->tile->layered(), nullptr);
    EXPECT_TRUE(Cell(0, 0)->tile->IsCarpeted());
    // Laying a carpet on a tile that already has one must not add a second layer, so the factory
    // still holds one.
    Cell(0, 0)->tile->SetCarpet();
    EXPECT_EQ(GameBoardManager::Instance().tileLayers().size(), 1u);
}

TEST_F(BoardFixture, DestroyIsSafeTwiceAndTeardownEmptiesTheFactory) {
    Build({"12", "3#"});
    BlockBase* block = Cell(0, 1)->block;
    block->Destroy();
    block->Destroy();
    // The block is read after both Destroy calls, so the object must outlive them even though its
    // skin is gone.
    EXPECT_EQ(block->Skin(), nullptr);
    TearDownBoard();
    GameBoardManager::Instance().Clear();
    EXPECT_TRUE(GameBoardManager::Instance().blocks().empty());
    EXPECT_TRUE(GameBoardManager::Instance().tiles().empty());
    // A separate local factory checks the order of calls: Clear before any Init, then Init twice,
    // must still end in the initialised state.
    GameBoardManager fresh;
    fresh.Clear();
    fresh.Init();
    fresh.Init();
    EXPECT_TRUE(fresh.inited());
}
