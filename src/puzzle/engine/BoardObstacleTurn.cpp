// The board's obstacle turn between the player's moves.
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"

bool Board::RunObstacle() { return RunJackInTheBox(); }

// The trucks and the bubbles act with their own obstacle pieces; until those exist nothing acts.
bool Board::RunJackInTheBox() { return false; }

bool Board::RunPreUserTurnObstacles() { return !isBubblePopped && RunBubble(); }

bool Board::RunBubble() { return false; }

bool Board::CheckAndPopBonusBomb() {
    bool found = false;
    for (const auto& cell : _listBoardCells) {
        BlockBase* block = cell->block;
        if (!block || (block->type != E_Blocktype::BONUSBOMB && block->type != E_Blocktype::BIGBONUSBOMB)) continue;
        found = true;
        block->SetPopByEngine();
    }
    return found;
}
