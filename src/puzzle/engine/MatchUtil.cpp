/*
 * Carries out a found match. HandleMatch updates the combo and the carpet flag, asks GetResultKind
 * what the match makes, and then either pops the blocks or merges them towards the origin, where
 * PlaceNewBlock puts the special piece. Both merge paths first need an origin without a layer and
 * fall back to a plain pop when the match has none. The counter of handled matches is static, so
 * it runs on from match to match until ResetAutoMatchCount.
 */
#include "puzzle/engine/MatchUtil.h"

#include <algorithm>
#include <vector>

#include "foundation/Debug.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/MatchInfo.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "sound/GameSoundManager.h"

// The order of the tests decides mixed shapes: a row of four crossing a column of three is a BOMB,
// and a row of four with a square is a VERTICAL. A BOOMERANG is left for squares whose runs are at
// most three long.
E_Blocktype MatchUtil::GetResultKind(const MatchInfo& m) {
    if (m.rowMatch >= 5 || m.colMatch >= 5) return E_Blocktype::RAINBOW;
    if (m.rowMatch >= 3 && m.colMatch >= 3) return E_Blocktype::BOMB;
    // A horizontal line of four makes the piece that clears a column, and the other way round.
    if (m.rowMatch == 4) return E_Blocktype::VERTICAL;
    if (m.colMatch == 4) return E_Blocktype::HORIZONTAL;
    if (!m.squareBucket.empty()) return E_Blocktype::BOOMERANG;
    return E_Blocktype::NONE;
}

void MatchUtil::HandleMatch(MatchInfo* matchinfo, bool isuserswap) {
    if (!matchinfo || !matchinfo->isMatchableSet() || !matchinfo->matchOrigin) return;
    GameState* state = GameState::Instance();
    if (!isuserswap) state->SetCurrentCombo(state->CurrentCombo() + 1);
    // Must come before the pop or merge, which read IsCarpet to decide whether their cells get
    // carpet.
    matchinfo->PreCheckCarpet();
    // Counts matches from user swaps too, unlike the combo, and stays at 8 once there.
    autoMatchCount = std::min(autoMatchCount + 1, 8);
    const E_Blocktype kind = GetResultKind(*matchinfo);
    if (kind == E_Blocktype::NONE)
        PopMatches(*matchinfo);
    else if (kind == E_Blocktype::BOOMERANG)
        MergeToyBall(*matchinfo);
    else
        MergeToSpecial(*matchinfo, kind);
}

bool MatchUtil::CheckAndTryMakeValidOrigin(MatchInfo& m) {
    // An origin without a block is treated like a layered one and also gives up its place.
    BlockBase* block = m.matchOrigin->block;
    if (block && !block->IsLayered()) return true;
    return m.TrySwitchOrigin();
}

void MatchUtil::MergeInto(BoardCell* cell, BoardCell* origin, bool iscarpet) {
    if (cell->block) cell->block->SetMerging(origin);
    if (cell->tile) {
        cell->tile->PlayGlow();
        if (iscarpet && cell->IsCarpetable()) cell->tile->SetCarpet();
    }
}

void MatchUtil::MergeToSpecial(MatchInfo& m, E_Blocktype kind) {
    if (!CheckAndTryMakeValidOrigin(m)) {
        PopMatches(m);
        return;
    }
    // Only runs of three or more merge here. Cells that belong to the match through a square alone
    // keep their blocks.
    if (m.rowMatch > 2)
        for (BoardCell* cell : m.rowBucket) MergeInto(cell, m.matchOrigin, m.IsCarpet);
    if (m.colMatch > 2)
        for (BoardCell* cell : m.colBucket) MergeInto(cell, m.matchOrigin, m.IsCarpet);
    PlaceNewBlock(m, kind);
}

void MatchUtil::MergeToyBall(MatchInfo& m) {
    if (!CheckAndTryMakeValidOrigin(m)) {
        PopMatches(m);
        return;
    }
    if (m.rowMatch > 2)
        for (BoardCell* cell : m.rowBucket) MergeInto(cell, m.matchOrigin, m.IsCarpet);
    if (m.colMatch > 2)
        for (BoardCell* cell : m.colBucket) MergeInto(cell, m.matchOrigin, m.IsCarpet);
    // A square can come with a run of three, so both are merged. An origin that was switched away
    // now sits in one of these lists and merges with them.
    for (BoardCell* cell : m.squareBucket) MergeInto(cell, m.matchOrigin, m.IsCarpet);
    PlaceNewBlock(m, E_Blocktype::BOOMERANG);
}

void MatchUtil::PlaceNewBlock(MatchInfo& m, E_Blocktype kind) {
    BoardCell* cell = m.matchOrigin;
    // The new block is made before the old one is touched, so on failure the origin still has its
    // block to pop.
    BlockBase* made = GameBoardManager::Instance().AllocBlock(kind, nullptr);
    if (!made) {
        Brimlet::Debug::LogError("MatchUtil: no block of the merged kind could be made; the origin pops instead");
        if (cell->block) cell->block->SetPop(true, false);
        return;
    }
    // The link runs both ways, from block to cell and from cell to block; both ends of the old one
    // are cut before the new block is attached.
    if (BlockBase* old = cell->block) {
        old->SetPreProcessForMergingOrigin();
        old->SetReadyToDispose();
        old->DetachFromBoardCell();
        cell->DetachBlock();
    }
    cell->AttachBlock(made);
    made->AssignBoardCell(cell);
    cell->ResetPosition();
    if (cell->tile) {
        cell->tile->PlayGlow();
        if (m.IsCarpet) cell->tile->SetCarpet();
    }
    made->SetInvincible(0);
    GameEffectManager::Instance().AddSpecialBlockMergeEffect(cell->displayX, cell->displayY);
}

void MatchUtil::PopMatches(const MatchInfo& m) {
    // All blocks are gathered before the first pop, so the list does not depend on what popping
    // does to the cells. The origin is added once, at the end.
    std::vector<BlockBase*> blocks;
    const auto gather = [&](const std::vector<BoardCell*>& cells) {
        for (BoardCell* cell : cells)
            if (cell->block) blocks.push_back(cell->block);
    };
    if (m.rowMatch > 2) gather(m.rowBucket);
    if (m.colMatch > 2) gather(m.colBucket);
    const bool gathered = m.rowMatch > 2 || m.colMatch > 2;
    if (!m.squareBucket.empty()) gather(m.squareBucket);
    if ((gathered || !m.squareBucket.empty()) && m.matchOrigin->block) blocks.push_back(m.matchOrigin->block);
    for (BlockBase* block : blocks) {
        // Read before SetPop, so the carpet step still has the cell even if popping clears the
        // block's link.
        BoardCell* cell = block->boardcell;
        // A block listed twice (shared by two squares) ignores the second request itself.
        block->SetPop(true, false);
        if (m.IsCarpet && cell && cell->IsCarpetable() && cell->tile) cell->tile->SetCarpet();
    }
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}
