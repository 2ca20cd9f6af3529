/*
 * Turns what lies on a cell into numbers for ranking target cells, using the constants of
 * HintSettingValues. A block's score is built from its kind, its health and its layer, and a
 * tile's from its layer alone. BoardCell::UpdateCellValue adds the two and puts goal bonuses on
 * top. The functions are static and keep no state, so a score depends just on the arguments and
 * the objects they point to.
 */
#include "puzzle/engine/BoardCellCalculator.h"

#include <iterator>
#include <string>

#include "foundation/Debug.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/HintSettingValues.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"

namespace {

// The table is indexed by the enumerator's value, so its order must follow E_Blocktype: BOX is 9
// and picks the tenth name. A value past the end, or a negative one, which becomes huge as size_t,
// is printed as a number instead.
std::string KindName(E_Blocktype type) {
    static const char* const kNames[] = {"NONE",   "NORMAL",   "VERTICAL", "HORIZONTAL",   "BOMB",     "BONUSBOMB",
                                         "RAINBOW", "BOOMERANG", "BRINGDOWN", "BOX",        "WOODBLOCK", "SHIELD",
                                         "BUBBLE", "JACKINTHEBOX", "BIGPLATE", "GAMCHO", "TOYBALL", "BIGBONUSBOMB"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(type));
}

}  // namespace

int BoardCellCalculator::CalcBlockScore(const BlockBase* block) {
    if (!block) return HintSettingValues::BlockTypeScore_Empty;
    int score = GetBlockTypeScore(block->type, block->health);
    // The layer's score comes on top of the kind's, so an iced block scores BlockLayered_Default
    // more than the same block without ice.
    if (const BlockLayeredBase* layer = block->layered()) score += GetBlockLayerTypeScore(layer->type);
    return score;
}

int BoardCellCalculator::CalcTileScore(const TileBase* tile) {
    // A bare tile is worth 0; IsCarpeted() matters just for the CARPET kind.
    if (!tile || !tile->layered()) return 0;
    return GetTileLayerTypeScore(tile->layered()->type, tile->IsCarpeted());
}

int BoardCellCalculator::GetBlockTypeScore(E_Blocktype type, int health) {
    switch (type) {
        case E_Blocktype::NORMAL: return HintSettingValues::BlockTypeScore_NORMAL;
        case E_Blocktype::VERTICAL:
        case E_Blocktype::HORIZONTAL:
        case E_Blocktype::BOMB:
        case E_Blocktype::BONUSBOMB:
        case E_Blocktype::RAINBOW:
        case E_Blocktype::BOOMERANG: return HintSettingValues::BlockTypeScore_ITEM;
        case E_Blocktype::BRINGDOWN: return HintSettingValues::BlockTypeScore_BRINGDOWN;
        case E_Blocktype::BOX:
        // Health lowers the score, so a box with 1 health left ranks two points above one with 3.
        // The other kinds ignore health.
        case E_Blocktype::WOODBLOCK: return HintSettingValues::BlockTypeScore_BOX - health;
        case E_Blocktype::SHIELD: return HintSettingValues::BlockTypeScore_SHIELD;
        case E_Blocktype::BUBBLE: return HintSettingValues::BlockTypeScore_BUBBLE;
        case E_Blocktype::JACKINTHEBOX: return HintSettingValues::BlockTypeScore_JACKINTHEBOX;
        case E_Blocktype::BIGPLATE: return HintSettingValues::BlockTypeScore_BIGPLATE;
        default: break;
    }
    // Kinds without a case, such as NONE, GAMCHO and TOYBALL, end here: the kind is logged and
    // adds nothing to the cell.
    Brimlet::Debug::LogError("이건 처리 안되고있음 : " + KindName(type));
    return 0;
}

int BoardCellCalculator::GetBlockLayerTypeScore(E_BlockLayeredType type) {
    switch (type) {
        case E_BlockLayeredType::SPRINGJAIL:
        case E_BlockLayeredType::SLIME:
        case E_BlockLayeredType::ICE: return HintSettingValues::BlockLayered_Default;
        default: return 0;
    }
}

int BoardCellCalculator::GetTileLayerTypeScore(E_TileLayeredType type, bool isAlreadyCovered) {
    switch (type) {
        case E_TileLayeredType::CARPET: return isAlreadyCovered ? HintSettingValues::TileLayered_CARPET_COVERED : 5;
        case E_TileLayeredType::GRASS: return HintSettingValues::TileLayered_GRASS;
        default: return 0;
    }
}

// The cell's own contents are left out of the sum. The cell must not be null, and a neighbour
// without a block adds BlockTypeScore_Empty, not a plain 0.
int BoardCellCalculator::CalcBlockScoreWithNeighbour(const BoardCell* cell) {
    int sum = 0;
    for (const auto* near : {&cell->listNearBoardCell, &cell->listDiagnalBoardCell})
        for (const BoardCell* other : *near) sum += CalcBlockScore(other->block) + CalcTileScore(other->tile);
    return sum;
}

int BoardCellCalculator::CalcBlockMatchScoreInOrder(E_MATCHTYPE type) {
    switch (type) {
        case E_MATCHTYPE::COMBINATION_DOUBLEWILD: return HintSettingValues::COMBINATION_DOUBLEWILD;
        case E_MATCHTYPE::COMBINATION_WILD_BOMB: return HintSettingValues::COMBINATION_WILD_BOMB;
        case E_MATCHTYPE::COMBINATION_DOUBLEBOMB: return HintSettingValues::COMBINATION_DOUBLEBOMB;
        case E_MATCHTYPE::COMBINATION_WILD_NORMAL: return HintSettingValues::COMBINATION_WILD_NORMAL;
        case E_MATCHTYPE::NORMAL_WILD: return HintSettingValues::NORMAL_WILD;
        case E_MATCHTYPE::NORMAL_BOMB: return HintSettingValues::NORMAL_BOMB;
        case E_MATCHTYPE::NORMAL_LINE: return HintSettingValues::NORMAL_LINE;
        case E_MATCHTYPE::NROMAL_PLANE: return HintSettingValues::NORMAL_PLANE;
        case E_MATCHTYPE::NORMAL: return HintSettingValues::NORMAL;
        // A known kind worth 0, listed so that it does not reach the log line below as an
        // unhandled value would.
        case E_MATCHTYPE::SINGLE_SPECIAL: return 0;
    }
    Brimlet::Debug::Log("doesn't processed : " + std::to_string(static_cast<int>(type)));
    return 0;
}
