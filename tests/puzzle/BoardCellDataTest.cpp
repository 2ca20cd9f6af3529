// The board-string grammar: cell entries, tokens and their one-digit parameters.
#include <gtest/gtest.h>

#include "puzzle/engine/BoardCellData.h"

namespace {

// Parses cell entries and single tokens and checks the kinds and parameters they leave behind. An
// entry joins tokens with colons; a token's first letter picks the slot, its second the kind, and
// each part after a dot is a letter with one digit. ParseData takes a whole entry, ParseToken one
// token, and the Convert functions only map a kind letter for their slot.
TEST(BoardCellDataTest, EntriesGiveTheirKindsAndParameters) {
    BoardCellData off;
    off.ParseData("O");
    EXPECT_TRUE(off.isNotUsing);
    EXPECT_FALSE(off.tileparam);

    BoardCellData cell;
    cell.ParseData("TA.S1:BA.C2:LC.L2");
    EXPECT_FALSE(cell.isNotUsing);
    EXPECT_EQ(cell.tiletype, E_Tiletype::NORMAL);
    EXPECT_EQ(cell.tileparam->S, 1);
    EXPECT_EQ(cell.blocktype, E_Blocktype::NORMAL);
    EXPECT_EQ(cell.blockparam->C, 2);
    EXPECT_EQ(cell.blocklayeredtype, E_BlockLayeredType::ICE);
    EXPECT_EQ(cell.blocklayeredparam->L, 2);
    EXPECT_EQ(cell.tilelayeredtype, E_TileLayeredType::NONE);
    // A slot without a token has no parameter object at all, so it must be tested before it is
    // read.
    EXPECT_FALSE(cell.tilelayeredparam);

    BoardCellData plain;
    plain.ParseData("TA:BA");
    ASSERT_TRUE(plain.blockparam);
    // A token without parameters still creates the object, with -1 for each value not given. That
    // keeps a missing value apart from a written 0, as in TA.C1.D0 below.
    EXPECT_EQ(plain.blockparam->L, -1);
    EXPECT_EQ(plain.blockparam->C, -1);
    EXPECT_EQ(plain.blockparam->D, -1);
    EXPECT_EQ(plain.blockparam->S, -1);
}

TEST(BoardCellDataTest, ParametersReadOneDigitAndTheLaterOfTwo) {
    struct Case {
        const char* token;
        int L, C, D, S;
    };
    const Case cases[] = {
        {"BA.C12", -1, 1, -1, -1},    // only the first two characters count
        {"BA.Cx", -1, -1, -1, -1},    // not a digit
        {"BA.C1.C4", -1, 4, -1, -1},  // the later value
        {"TA.C1.D0", -1, 1, 0, -1},
        {"TA.D2", -1, -1, 2, -1},
        {"BA.Q5.L3", 3, -1, -1, -1},  // another letter is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        BoardCellData cell;
        cell.ParseToken(c.token);
        // The token's first letter decides which slot was filled; the other one stays unset.
        const auto& p = c.token[0] == 'T' ? cell.tileparam : cell.blockparam;
        ASSERT_TRUE(p);
        EXPECT_EQ(p->L, c.L);
        EXPECT_EQ(p->C, c.C);
        EXPECT_EQ(p->D, c.D);
        EXPECT_EQ(p->S, c.S);
    }
}

TEST(BoardCellDataTest, LetterMapsCoverEveryKind) {
    const std::pair<char, E_Blocktype> blocks[] = {
        {'A', E_Blocktype::NORMAL},   {'B', E_Blocktype::BOOMERANG}, {'C', E_Blocktype::HORIZONTAL},
        {'D', E_Blocktype::VERTICAL}, {'E', E_Blocktype::BOMB},      {'F', E_Blocktype::BRINGDOWN},
        {'G', E_Blocktype::BOX},      {'H', E_Blocktype::RAINBOW},   {'I', E_Blocktype::WOODBLOCK},
        {'J', E_Blocktype::SHIELD},   {'K', E_Blocktype::BUBBLE},    {'L', E_Blocktype::JACKINTHEBOX},
        {'M', E_Blocktype::BIGPLATE}, {'N', E_Blocktype::GAMCHO},    {'Z', E_Blocktype::NONE},
    };
    // A letter means something only within its slot: B is a boomerang as a block, a pipe as a
    // tile, a carpet as a tile layer and slime as a block layer. Z, which has no block kind, gives
    // NONE.
    for (auto [letter, kind] : blocks) EXPECT_EQ(BoardCellData::ConvertServerTokenToClientEnumForBlock(letter), kind) << letter;
    EXPECT_EQ(BoardCellData::ConvertServerTokenToClientEnumForTile('B'), E_Tiletype::PIPE);
    EXPECT_EQ(BoardCellData::ConvertServerTokenToClientEnumForTileLayered('B'), E_TileLayeredType::CARPET);
    EXPECT_EQ(BoardCellData::ConvertServerTokenToClientEnumForBlockLayered('A'), E_BlockLayeredType::SPRINGJAIL);
    EXPECT_EQ(BoardCellData::ConvertServerTokenToClientEnumForBlockLayered('B'), E_BlockLayeredType::SLIME);
    EXPECT_EQ(BoardCellData::ConvertServerTokenToClientEnumForETC('A'), E_MissionType::GOLDBAR);

    BoardCellData cell;
    cell.ParseData("TA:MA:BA.C1:BE");  // a mission token is ignored on a cell; a second block replaces the first
    EXPECT_EQ(cell.blocktype, E_Blocktype::BOMB);
    // The second block starts with fresh parameters; the 1 given to the first is not carried over.
    EXPECT_EQ(cell.blockparam->C, -1);
}

}  // namespace
