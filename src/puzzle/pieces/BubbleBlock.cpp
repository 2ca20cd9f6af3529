/*
 * Spreads bubbles across the board by one cell per successful call. RunBubble picks a neighbour,
 * CreateBubble swaps its content for a new bubble, and PlayGenAnimation freezes the board until
 * the animation callback frees it. A call tries a single priority, so moving on to the next one
 * after a false result is up to the caller.
 */
#include "puzzle/pieces/BubbleBlock.h"

#include <vector>

#include "foundation/Utility.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/pieces/Properties.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/pieces/TileBase.h"

namespace {

constexpr float kNewBubbleInvincible = 0.2f;

// Whatever the priority, the cell must be in use and have a normal tile. An unknown priority
// matches nothing.
bool MaySpreadInto(const BoardCell* cell, int priority) {
    if (!cell->isUsing || !cell->tile || cell->tile->type != E_Tiletype::NORMAL) return false;
    const BlockBase* block = cell->block;
    switch (priority) {
        case 0: return block == nullptr;
        case 1: return block && block->type == E_Blocktype::NORMAL && !block->IsLayered();
        // Tested by class rather than by type value, so a new piece derived from SpecialBlockBase
        // is covered without a change here.
        case 2: return block && dynamic_cast<const SpecialBlockBase*>(block) && !block->IsLayered();
        default: return false;
    }
}

}  // namespace

BubbleBlock::BubbleBlock() {
    type = E_Blocktype::BUBBLE;
    _property = &Properties::BUBBLE_BLOCK();
}

void BubbleBlock::SetSkin() {
    BlockBase::SetSkin();
    PlayIdleAnimation();
}

void BubbleBlock::OnAnimationCompleteForSkeleton() {
    BlockBase::OnAnimationCompleteForSkeleton();
    if (GameState::HasInstance()) GameState::Instance()->IsBoardFreeze = 0;
}

bool BubbleBlock::RunBubble(int priority) {
    if (!boardcell) return false;
    // A copy, because shuffling the cell's own list would reorder its neighbours for everyone who
    // reads it.
    std::vector<BoardCell*> near = boardcell->listNearBoardCell;
    Brimlet::Utility::ShuffleList(near);
    for (BoardCell* cell : near) {
        if (!MaySpreadInto(cell, priority)) continue;
        CreateBubble(cell);
        return true;
    }
    return false;
}

void BubbleBlock::CreateBubble(BoardCell* target) {
    if (BlockBase* old = target->block) {
        // Swallowed: no pop, no count, and a special piece does not fire.
        old->SetReadyToDispose();
        // The link is cut on both sides, block to cell and cell to block, before the new bubble
        // takes the place. The old block stays owned by the manager until it is disposed of.
        old->DetachFromBoardCell();
        target->DetachBlock();
    }
    // AllocBlock also raises the bubble collect count, so the new bubble must not be counted again
    // here.
    auto* bubble = dynamic_cast<BubbleBlock*>(GameBoardManager::Instance().AllocBlock(E_Blocktype::BUBBLE, nullptr));
    if (!bubble) return;
    target->AttachBlock(bubble);
    // Has to precede PlayGenAnimation, which compares the new bubble's own cell with the source
    // and gives up without one.
    bubble->AssignBoardCell(target);
    target->ResetPosition();
    bubble->PlayGenAnimation(boardcell);
    bubble->SetInvincible(kNewBubbleInvincible);
}

void BubbleBlock::PlayGenAnimation(const BoardCell* from) {
    if (!_bIsAnimationControlledBySkeleton || !boardcell || !from) return;
    // Names the side on which the source lies: source column 2 and own column 3 give
    // "SANDMAKE_LEFT". Rows decide only when the columns are equal.
    const char* direction = from->Col() < boardcell->Col()   ? "LEFT"
                            : from->Col() > boardcell->Col() ? "RIGHT"
                            : from->Row() < boardcell->Row() ? "UP"
                                                             : "DOWN";
    // Without the animation nothing would end the freeze but its own countdown.
    if (!PlaySkeleton(std::string("SANDMAKE_") + direction, false)) return;
    _bStateAnimationPlaying = true;
    GameState::Instance()->IsBoardFreeze = 1;
}
