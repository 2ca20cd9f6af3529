/*
 * Draws the board as text, one character per cell. Dump calls Layer for each of the four layers,
 * and Layer picks one character function and runs it over the grid. Nothing on the board is
 * changed.
 */
#include "puzzle/engine/BoardDump.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"

namespace {

// The board-string letters by kind value; level data has no letter for 5, 16 and 17.
constexpr const char* kBlockLetters = "?ADCE*HBFGIJKLMN**";

char TileChar(const BoardCell& cell) {
    if (!cell.tile) return '?';
    // The pipe test comes first, so a pipe that is also a generator shows as 'P'.
    if (cell.tile->type == E_Tiletype::PIPE) return 'P';
    return cell.isGenerator ? 'G' : '#';
}

char TileLayerChar(const BoardCell& cell) {
    const TileLayeredBase* layer = cell.tile ? cell.tile->layered() : nullptr;
    if (!layer) return '.';
    // Kind values start at 1 after NONE, so CARPET, value 2, gives 'B', the same letter
    // BoardCellData reads.
    return static_cast<char>('A' + static_cast<int>(layer->type) - 1);
}

char BlockChar(const BoardCell& cell) {
    const BlockBase* block = cell.block;
    if (!block) return '.';
    // Colour 4 prints as '4'; a colour outside 1 to 6 prints as '0'.
    if (block->type == E_Blocktype::NORMAL) return block->color >= 1 && block->color <= 6 ? static_cast<char>('0' + block->color) : '0';
    // The kind's value is the index: RAINBOW is 6 and gives 'H'. A new kind needs a character at
    // its own position in the string.
    return kBlockLetters[static_cast<int>(block->type)];
}

char BlockLayerChar(const BoardCell& cell) {
    const BlockLayeredBase* layer = cell.block ? cell.block->layered() : nullptr;
    if (!layer) return '.';
    return static_cast<char>('A' + static_cast<int>(layer->type) - 1);
}

}  // namespace

std::string BoardDump::Layer(const Board& board, const std::string& layer) {
    // A name other than the first three selects the block layer.
    char (*pick)(const BoardCell&) = layer == "tile" ? TileChar : layer == "tilelayer" ? TileLayerChar
                                                              : layer == "block"   ? BlockChar
                                                                                   : BlockLayerChar;
    std::string out;
    // Rows count upwards from the bottom, so the highest is written first.
    for (int row = board.rowCount - 1; row >= 0; --row) {
        for (int col = 0; col < board.colCount; ++col) {
            const BoardCell& cell = *board.getBoardCellByPos(col, row);
            out += cell.isUsing ? pick(cell) : ' ';
        }
        out += '\n';
    }
    return out;
}

std::string BoardDump::Dump(const Board& board) {
    std::string out;
    for (const char* layer : {"tile", "tilelayer", "block", "blocklayer"}) out += std::string(layer) + "\n" + Layer(board, layer);
    return out;
}
