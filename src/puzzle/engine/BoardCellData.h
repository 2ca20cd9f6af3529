// One cell entry of a board string: "O" for a cell off the board, or ":"-separated tokens of a
// tile, a tile layer, a block and a block layer, each a category and kind letter followed by
// "."-separated parameters (TA.S1:BA.C2:LC.L2).
#pragma once

#include <optional>
#include <string_view>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/engine/GameBoardObjectParameter.h"

class BoardCellData {
public:
    /// Fills the record from one entry.
    void ParseData(std::string_view entry);
    /// Applies one token; a token of another category changes nothing, a second token of a
    /// category replaces the first.
    void ParseToken(std::string_view token);

    // Kind letters to kinds; an unlisted letter gives NONE.
    static E_Tiletype ConvertServerTokenToClientEnumForTile(char kind);
    static E_TileLayeredType ConvertServerTokenToClientEnumForTileLayered(char kind);
    static E_Blocktype ConvertServerTokenToClientEnumForBlock(char kind);
    static E_BlockLayeredType ConvertServerTokenToClientEnumForBlockLayered(char kind);
    static E_MissionType ConvertServerTokenToClientEnumForETC(char kind);

    bool isNotUsing = false;
    E_Tiletype tiletype = E_Tiletype::NONE;
    std::optional<GameBoardObjectParameter> tileparam;
    E_TileLayeredType tilelayeredtype = E_TileLayeredType::NONE;
    std::optional<GameBoardObjectParameter> tilelayeredparam;
    E_Blocktype blocktype = E_Blocktype::NONE;
    std::optional<GameBoardObjectParameter> blockparam;
    E_BlockLayeredType blocklayeredtype = E_BlockLayeredType::NONE;
    std::optional<GameBoardObjectParameter> blocklayeredparam;
};
