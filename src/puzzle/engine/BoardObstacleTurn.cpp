// The board's obstacle turn between the player's moves.
#include "puzzle/engine/Board.h"

#include "foundation/Utility.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/BubbleBlock.h"
#include "puzzle/pieces/JackInTheBoxBlock.h"

bool Board::RunObstacle() { return RunJackInTheBox(); }

// Every truck runs its turn, whatever the others did.
bool Board::RunJackInTheBox() {
    bool acted = false;
    for (BlockBase* block : GetBlocksByType(E_Blocktype::JACKINTHEBOX))
        if (auto* truck = dynamic_cast<JackInTheBoxBlock*>(block)) acted = truck->Run() || acted;
    return acted;
}

bool Board::RunPreUserTurnObstacles() { return !isBubblePopped && RunBubble(); }

// One bubble spreads, at the lowest level that any of them can use.
bool Board::RunBubble() {
    std::vector<BlockBase*> bubbles = GetBlocksByType(E_Blocktype::BUBBLE);
    if (bubbles.empty()) return false;
    Brimlet::Utility::ShuffleList(bubbles);
    for (int priority = 0; priority <= 2; ++priority)
        for (BlockBase* block : bubbles)
            if (auto* bubble = dynamic_cast<BubbleBlock*>(block); bubble && bubble->RunBubble(priority)) return true;
    return false;
}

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
