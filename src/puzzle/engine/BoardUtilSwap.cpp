// The swap operations of BoardUtil.
#include <algorithm>
#include <utility>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "runtime/GameObject.h"

namespace {

bool IsType(const BlockBase* block, E_Blocktype type) { return block && block->type == type; }

/// The exchange of a query: only the bindings move, so depth, visuals and the blocks' last
/// cells stay exactly as they were once it is undone.
void ExchangeBindings(BoardCell* first, BoardCell* second) {
    // A second run restores the start, which the queries rely on. An empty side works too: its
    // null moves across, and back pointers are set only on blocks that exist.
    std::swap(first->block, second->block);
    if (first->block) first->block->boardcell = first;
    if (second->block) second->block->boardcell = second;
}

// A null block, or one that is not a special piece, fails the cast and is left alone.
void CarpetIfTapPiece(BlockBase* block, bool iscarpet) {
    if (auto* special = dynamic_cast<SpecialBlockBase*>(block); special && special->IsActivatableByDoubleClick())
        special->IsPopBySomthingCarpeted = iscarpet;
}

}  // namespace

bool BoardUtil::CheckSwapPossiblePosition(const BoardCell* first, const BoardCell* second) {
    if (!first || !second) return false;
    const auto& near = first->listNearBoardCell;
    return std::find(near.begin(), near.end(), second) != near.end();
}

// Verdicts that need no exchange come first; the trial swap runs only when none of them applies.
// An empty side passes the swappable test, so a block may move into an empty cell if it makes a
// match there.
bool BoardUtil::CheckSwapPossible(const Board& board, BoardCell* first, BoardCell* second) {
    if (!first || !second) return false;
    BlockBase* a = first->block;
    BlockBase* b = second->block;
    if ((a && !a->IsSwappableState()) || (b && !b->IsSwappableState())) return false;
    if ((a && a->IsSwapForced()) || (b && b->IsSwapForced())) return true;
    if ((IsType(a, E_Blocktype::RAINBOW) && IsType(b, E_Blocktype::NORMAL)) ||
        (IsType(b, E_Blocktype::RAINBOW) && IsType(a, E_Blocktype::NORMAL)))
        return true;
    ExchangeBindings(first, second);
    // The answer is stored so that the exchange can be undone before returning.
    const bool matches = MakesMatch(board, first) || MakesMatch(board, second);
    ExchangeBindings(first, second);
    return matches;
}

void BoardUtil::SwapBlock(BoardCell* first, BoardCell* second) {
    if (!first || !second) return;
    BlockBase* a = first->block;
    BlockBase* b = second->block;
    // Both sides are detached before either is attached, so in between no cell has to hold two
    // blocks and no block two cells.
    if (a) {
        first->DetachBlock();
        a->DetachFromBoardCell();
    }
    if (b) {
        second->DetachBlock();
        b->DetachFromBoardCell();
    }
    if (b) {
        first->AttachBlock(b);
        b->AssignBoardCell(first);
    }
    if (a) {
        second->AttachBlock(a);
        a->AssignBoardCell(second);
    }
}

void BoardUtil::SwapBlockByUser(BoardCell* first, BoardCell* second) {
    if (!first || !second) return;
    // Read before the swap; one qualifying cell is enough, and the flag then serves both blocks.
    const bool iscarpet = first->IsCarpetSourceable() || second->IsCarpetSourceable();
    if (IsType(first->block, E_Blocktype::RAINBOW) || IsType(second->block, E_Blocktype::RAINBOW))
        RainbowSwapByUser(first, second, iscarpet);
    else
        NormalSwapBlockByUser(first, second, iscarpet);
}

void BoardUtil::RainbowSwapByUser(BoardCell* first, BoardCell* second, bool iscarpet) {
    BlockBase* a = first->block;
    BlockBase* b = second->block;
    // A rainbow takes its partner's colour, and the partner is barred from further action. With
    // two rainbows both branches run in turn: colours 2 and 5 make the first one 5, which is then
    // copied back, so both end at 5.
    if (IsType(a, E_Blocktype::RAINBOW) && b) {
        a->color = b->color;
        a->IsPopBySomthingCarpeted = iscarpet;
        b->IsFurtherActionPrevented = true;
    }
    if (IsType(b, E_Blocktype::RAINBOW) && a) {
        b->color = a->color;
        b->IsPopBySomthingCarpeted = iscarpet;
        a->IsFurtherActionPrevented = true;
    }
    SwapBlock(first, second);
    if (first->block) first->block->SetSwap(swapEffects.swap0.Get(), false);
    if (second->block) second->block->SetSwap(swapEffects.swap1.Get(), false);
}

void BoardUtil::NormalSwapBlockByUser(BoardCell* first, BoardCell* second, bool iscarpet) {
    SwapBlock(first, second);
    // The block now in second is the one the user moved: it is drawn above the other.
    if (BlockBase* block = first->block) {
        block->SetSwap(swapEffects.swap0.Get(), false);
        CarpetIfTapPiece(block, iscarpet);
    }
    if (BlockBase* block = second->block) {
        block->SetSwap(swapEffects.swap1.Get(), true);
        CarpetIfTapPiece(block, iscarpet);
    }
    // If one side came without a block, the other cell is empty now; the board is told once the
    // swap and its effects are set.
    for (BoardCell* cell : {first, second})
        if (!cell->block) cell->board()->onEmpty(cell);
}

// Each block is sent to the other cell's display position while the bindings stay as they are. If
// a block is missing or not swappable, neither one moves.
void BoardUtil::FakeSwap(BoardCell* first, BoardCell* second) {
    if (!first || !second) return;
    BlockBase* a = first->block;
    BlockBase* b = second->block;
    if (!a || !b || !a->IsSwappableState() || !b->IsSwappableState()) return;
    a->SetFakeSwap({second->displayX, second->displayY}, swapEffects.swap0.Get(), swapEffects.back0.Get(), true);
    b->SetFakeSwap({first->displayX, first->displayY}, swapEffects.swap1.Get(), swapEffects.back1.Get(), false);
}

const std::vector<HintInfo>& BoardUtil::FindPossibleHintInfo(const Board& board, BoardCell* first, BoardCell* second) {
    hintInfoList.clear();
    if (!first || !second) return hintInfoList;
    BlockBase* a = first->block;
    BlockBase* b = second->block;
    // Only a rainbow in the first cell gives this hint, so the order of the arguments matters.
    if (IsType(a, E_Blocktype::RAINBOW) && IsType(b, E_Blocktype::NORMAL) && b->IsSwappableState())
        hintInfoList.push_back({E_MATCHTYPE::NORMAL, {a, b}});
    ExchangeBindings(first, second);
    for (BoardCell* cell : {first, second}) {
        // The light test spares building a match that is not there. Blocks are gathered while
        // still exchanged, and both cells may add an entry.
        if (!MakesMatch(board, cell)) continue;
        const std::unique_ptr<MatchInfo> match = FindMatch(board, cell);
        if (match && match->isMatchableSet()) hintInfoList.push_back({match->GetMatchResultType(), match->getMatchingBlocks()});
    }
    ExchangeBindings(first, second);
    return hintInfoList;
}
