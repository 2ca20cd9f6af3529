#include "puzzle/engine/MatchUtil.h"

#include <algorithm>
#include <vector>

#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/MatchInfo.h"
#include "puzzle/pieces/BlockBase.h"
#include "sound/GameSoundManager.h"

// Special pieces made by matches come with the matching rules; until then every match pops.
void MatchUtil::HandleMatch(const MatchInfo* matchinfo, bool isuserswap) {
    if (!matchinfo || !matchinfo->isMatchableSet()) return;
    GameState* state = GameState::Instance();
    if (!isuserswap) state->SetCurrentCombo(state->CurrentCombo() + 1);
    autoMatchCount = std::min(autoMatchCount + 1, 8);
    std::vector<BlockBase*> blocks;
    const auto gather = [&](const std::vector<BoardCell*>& cells) {
        for (BoardCell* cell : cells)
            if (cell->block) blocks.push_back(cell->block);
    };
    if (matchinfo->rowMatch > 2) gather(matchinfo->rowBucket);
    if (matchinfo->colMatch > 2) gather(matchinfo->colBucket);
    if (!matchinfo->squareBucket.empty()) gather(matchinfo->squareBucket);
    if (matchinfo->matchOrigin && matchinfo->matchOrigin->block) blocks.push_back(matchinfo->matchOrigin->block);
    for (BlockBase* block : blocks) block->SetPop(true, false);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}
