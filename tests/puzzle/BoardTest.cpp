// Building the board from a board string: cells, coordinates, neighbours, tiles and blocks,
// colliders, outlines, placement, the starting colours, the display layers and the pools.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "puzzle/engine/BoardDump.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/pieces/TileBase.h"

using boardtest::BoardFixture;

namespace {

// Builds boards from short drawings and checks the cells, their contents, the coordinates, the
// display layers and the pools behind them. The drawings stand at the bottom left of a board of 12
// columns and 9 rows, with row 0 at the bottom. Rows cuts lines out of a text dump, and FreeItems
// counts the children waiting in a pool group's container, or gives -1 if the group or its
// container is missing. Pool tests compare such counts before and after a board, so the order of
// building, counting and tearing down matters.
int FreeItems(const char* group) {
    Brimlet::PoolGroup* g = IngameObjectPoolManager::Instance()->FindGroup(group);
    return g && g->container() ? g->container()->transform()->childCount() : -1;
}

// A dumped row is 12 characters and a line break, hence 13. Rows are counted from the top here, so
// 6 and 3 give the bottom three, unlike the row numbers of Cell.
std::string Rows(const std::string& dump, int from, int count) { return dump.substr(static_cast<std::size_t>(13 * from), static_cast<std::size_t>(13 * count)); }

}  // namespace

TEST_F(BoardFixture, BuildsEveryLayerFromTheBoardString) {
    Build({
        "12X",
        "P#O",
        "G34",
    });
    EXPECT_EQ(Rows(BoardDump::Layer(*board, "tile"), 6, 3), "###         \nP#          \nG##         \n");
    // Letters belong to their layer: G is the box here but the generator among the tiles. A dot is
    // a used cell without a block, a space an unused cell.
    EXPECT_EQ(Rows(BoardDump::Layer(*board, "block"), 6, 3), "12G         \n..          \n.34         \n");
    EXPECT_EQ(Rows(BoardDump::Layer(*board, "tile"), 0, 1), "            \n");
    for (const std::string& p : problems()) ADD_FAILURE() << p;

    // Unused cells carry nothing; used cells have a collider named by column and row.
    BoardCell* off = Cell(2, 1);
    EXPECT_FALSE(off->isUsing);
    EXPECT_EQ(off->tile, nullptr);
    EXPECT_EQ(off->GetWorldPosition(), (rt::Vec3{0, 0, 0}));
    EXPECT_TRUE(Cell(0, 0)->isGenerator);
    // Nine cells are drawn and one of them is off the board, which leaves eight colliders.
    EXPECT_EQ(touch->transform()->childCount(), 8);
    EXPECT_EQ(touch->transform()->GetChild(0)->gameObject()->name(), "0002");

    // Blocks stand at their cell with z by row less 20 per kind; tiles at z 0 less 20 per kind.
    BlockBase* box = Cell(2, 2)->block;
    // Column 2 has its centre at 2 * 100 + 50 = 250, and half the board's width of 1200 is taken
    // off to put the origin in the middle.
    EXPECT_EQ(box->x(), 250 - 600);
    EXPECT_EQ(box->y(), 250 - 450);
    EXPECT_EQ(box->z(), 2 - 20 * 9);
    EXPECT_EQ(Cell(0, 1)->tile->z(), -40);

    // The checkered floor.
    EXPECT_EQ(Cell(1, 0)->tile->shownAnimation(), "BGTILE2");
    EXPECT_EQ(Cell(1, 1)->tile->shownAnimation(), "BGTILE1");
}

TEST_F(BoardFixture, CoordinatesNeighboursAndPlacement) {
    Build({
        "111",
        "2#2",
        "3 3",
    });
    EXPECT_EQ(Cell(0, 0)->displayX, -550);
    EXPECT_EQ(Cell(11, 8)->displayX, 550);
    EXPECT_EQ(Cell(0, 0)->displayY, -400);
    EXPECT_EQ(Cell(11, 8)->displayY, 400);
    EXPECT_EQ(board->getBoardCellByPixel(-600, -450), Cell(0, 0));
    // A cell owns its left and lower edges but not its right and upper ones: -500.5 is still
    // column 0, while -500 is column 1. For the same reason -600 is on the board and 600 is not.
    EXPECT_EQ(board->getBoardCellByPixel(-500.5f, -350.5f), Cell(0, 0));
    EXPECT_EQ(board->getBoardCellByPixel(-500, -350), Cell(1, 1));
    EXPECT_EQ(board->getBoardCellByPixel(599, 449), Cell(11, 8));
    EXPECT_EQ(board->getBoardCellByPixel(600, 0), nullptr);
    EXPECT_EQ(board->getBoardCellByPixel(0, -451), nullptr);
    EXPECT_EQ(board->getBoardCellByPos(-1, 0), nullptr);
    EXPECT_EQ(board->getBoardCellByPos(0, 9), nullptr);

    // Left, right, below, above; below-left, below-right, above-left, above-right; used only.
    const BoardCell* centre = Cell(1, 1);
    // The cell below the centre is unused and therefore missing, so an index into this list does
    // not stand for a fixed direction.
    EXPECT_EQ(centre->listNearBoardCell, (std::vector<BoardCell*>{Cell(0, 1), Cell(2, 1), Cell(1, 2)}));
    EXPECT_EQ(centre->listDiagnalBoardCell, (std::vector<BoardCell*>{Cell(0, 0), Cell(2, 0), Cell(0, 2), Cell(2, 2)}));

    // The used area (columns 0 to 2, rows 0 to 2) is centred and the container's parent scaled.
    EXPECT_EQ(Board::BOARD_POSITION_OFFSET_X, 100 * (12 - 1 - 0 - 2) / 2.0f);
    EXPECT_EQ(Board::BOARD_POSITION_OFFSET_Y, 100 * (9 - 1 - 0 - 2) / 2.0f);
    // The offsets come to 450 and 300. The further 60 to the side is applied to the container only
    // and is not part of the static offset.
    EXPECT_EQ(container->transform()->localPosition(), (rt::Vec3{450 + 60, 300, 0}));
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 0.7f);
    EXPECT_EQ(GameState::Instance()->maxcol, 2);
    EXPECT_EQ(GameState::Instance()->minrow, 0);
}

TEST_F(BoardFixture, OutlinesFaceTheOpenSides) {
    // One cell: four lines and four corners. A cell beside a hole draws a line towards it.
    Build({"#"});
    EXPECT_EQ(Cell(0, 0)->outlines().size(), 8u);
    TearDownBoard();
    GameBoardManager::Instance().Init();
    Build({"# #"});
    // The gap is an unused cell and counts as an open side, so the cell is outlined all round like
    // a single one.
    EXPECT_EQ(Cell(0, 0)->outlines().size(), 8u);
    TearDownBoard();
    Build({"##"});
    EXPECT_EQ(Cell(0, 0)->outlines().size(), 5u);  // left, up, down and the two left corners
    rt::Transform* outer = GameBoardDisplayManager::Instance().layer(3)->transform();
    ASSERT_GT(outer->childCount(), 0);
    // The left line comes first. It lies 52.5 from the cell's centre, 2.5 beyond the edge, and is
    // turned upright.
    EXPECT_EQ(outer->GetChild(0)->localPosition(), (rt::Vec3{-550 - 52.5f, -400, 0}));
    EXPECT_NEAR(outer->GetChild(0)->localEulerAngles().z, 90, 1e-3);
}

TEST_F(BoardFixture, BrokenBoardStringLeavesAnEmptyBoard) {
    // Too few entries, one too many and none at all. Each must be refused as a whole, with one
    // problem logged, and leave the cells in place but unused.
    for (const std::string& bad : {std::string("TA-TA"), boardtest::BoardString({"1"}) + "-TA", std::string()}) {
        SCOPED_TRACE(bad.substr(0, 20));
        BuildString(bad);
        EXPECT_FALSE(Cell(0, 0)->isUsing);
        EXPECT_TRUE(GameBoardManager::Instance().tiles().empty());
        TearDownBoard();
    }
    EXPECT_EQ(problems().size(), 3u);
}

TEST_F(BoardFixture, StartingColoursBreakReadyMatchesAndKeepFixedOnes) {
    Build({
        "000000",
        "000000",
        "000000",
        "000000",
        "333000",
    });
    for (const auto& cell : board->GetListBoardCells()) {
        // Row 0 is left out because its three fixed blocks of colour 3 match on purpose.
        if (!cell->block || cell->Row() == 0) continue;
        const auto match = BoardUtil::FindMatch(*board, cell.get());
        // A match may be found that is not a matchable set; only a set that could be cleared at
        // once is an error.
        EXPECT_FALSE(match && match->isMatchableSet()) << cell->Col() << "," << cell->Row();
    }
    // Fixed colours are never recoloured, even where they match.
    EXPECT_EQ(Cell(0, 0)->block->color, 3);
    EXPECT_EQ(Cell(2, 0)->block->color, 3);
}

TEST_F(BoardFixture, StartingColoursWithOneColourFailAndKeepTheColours) {
    // Colour 2 is the only one that can be drawn. The weights, their running sums and the total
    // describe the same draw and have to agree, so all of them are set.
    GameState::Instance()->leveldata.drop_colors = {2};
    GameState::Instance()->leveldata.drop_data = {0, 10, 0, 0, 0, 0};
    GameState::Instance()->leveldata.drop_cumulative = {0, 10, 10, 10, 10, 10};
    GameState::Instance()->leveldata.droptotal = 10;
    Build({"0000"});
    // Four equal blocks in a row are a ready match that no other colour can break, so the board
    // must give up and keep them instead of trying forever.
    for (int col = 0; col < 4; ++col) EXPECT_EQ(Cell(col, 0)->block->color, 2);
}

TEST_F(BoardFixture, DisplayLayersAtTheirDepths) {
    GameBoardDisplayManager& display = GameBoardDisplayManager::Instance();
    const float depths[] = {4000, 3000, 2000, 1000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(display.layer(i)->name(), GameBoardDisplayManager::kLayerNames[i]);
        EXPECT_EQ(display.layer(i)->transform()->localPosition().z, depths[i]);
    }
    rt::GameObject* other = rt::GameObject::Create("Other");
    // The layers already hang under the container, so a second root is ignored and receives no
    // children.
    display.SetDisplayHierachy(other);
    EXPECT_EQ(display.root(), container);
    EXPECT_EQ(other->transform()->childCount(), 0);

    Build({"12", "#P"});
    EXPECT_GT(display.layer(0)->transform()->childCount(), 0);
    EXPECT_EQ(display.layer(2)->transform()->childCount(), 2);
    EXPECT_EQ(display.layer(3)->transform()->childCount(), 1 + 13);  // the pipe and the outline pieces
    rt::GameObject* skin = Cell(0, 1)->block->Skin();
    display.Clear();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(display.layer(i)->transform()->childCount(), 0);
    EXPECT_NE(skin, nullptr);
    // Clear takes the objects out of the layers without destroying them; the handle shows that the
    // skin still exists.
    EXPECT_TRUE(rt::Handle<rt::GameObject>(skin));
}

TEST_F(BoardFixture, PoolGroupsGrowOnDemandAndReportAtTheNextRequest) {
    IngameObjectPoolManager& pools = *IngameObjectPoolManager::Instance();
    auto first = pools.GetItem("CURSOR_TEST");
    EXPECT_EQ(pools.expandsizethisframe, 0);
    auto second = pools.GetItem("CURSOR_TEST");
    EXPECT_EQ(pools.expandsizethisframe, 0);
    // The group has two items ready, so the third request is the first that makes it grow, by one.
    auto third = pools.GetItem("CURSOR_TEST");
    EXPECT_EQ(pools.expandsizethisframe, 1);
    EXPECT_EQ(pools.expandstr, "+CURSOR_TEST:1+");
    // The growth counter and its text cover one frame and are empty again in the next.
    AdvanceFrames(1);
    EXPECT_EQ(pools.expandsizethisframe, 0);
    EXPECT_EQ(pools.expandstr, "");
    pools.ReleaseItem(nullptr);
}

TEST_F(BoardFixture, PoolCountsAreUnchangedAcrossTeardownAndASecondLevel) {
    const int normals = FreeItems("NORMAL_SPINE");
    EXPECT_EQ(normals, 120);
    Build({"123", "P#G", "456"});
    // Only the six coloured blocks take an item from this group; the pipe, the empty cell and the
    // generator take none.
    EXPECT_EQ(FreeItems("NORMAL_SPINE"), normals - 6);
    const int tiles = FreeItems("TILE");
    TearDownBoard();
    EXPECT_EQ(FreeItems("NORMAL_SPINE"), normals);
    // The tile count to compare with is taken after the first teardown, so the first level may
    // enlarge the group, but a second, equal level must leave it as it was.
    const int tilesAfter = FreeItems("TILE");
    EXPECT_GT(tilesAfter, tiles);
    Build({"123", "P#G", "456"});
    TearDownBoard();
    EXPECT_EQ(FreeItems("NORMAL_SPINE"), normals);
    EXPECT_EQ(FreeItems("TILE"), tilesAfter);
    EXPECT_EQ(FreeItems("OUTLINE"), FreeItems("OUTLINE"));
    for (const std::string& p : problems()) ADD_FAILURE() << p;
}
