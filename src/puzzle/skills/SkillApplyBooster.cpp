/*
 * Moves the chosen boosters from the shared game state into the skill's own queue, then places
 * them one at a time. Ignite fills the queue, UpdateMe runs the countdown, and PlaceNext takes
 * kinds from the front until one finds a place. The skill is done when the queue is found empty,
 * not when the last piece is placed.
 */
#include "puzzle/skills/SkillApplyBooster.h"

#include "foundation/Utility.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/skills/GameEffectManager.h"

void SkillApplyBooster::Ignite() {
    _fTimer = kInterval;
    isIgnited = true;
    GameState* state = GameState::Instance();
    std::vector<E_Blocktype>& boosters = state->boosters;
    // Flag 1, then flag 3, then flag 2.
    if (state->booster_1) {
        state->booster_1 = false;
        boosters.push_back(E_Blocktype::VERTICAL);
        boosters.push_back(E_Blocktype::BOMB);
    }
    if (state->booster_3) {
        state->booster_3 = false;
        boosters.push_back(E_Blocktype::BOOMERANG);
        boosters.push_back(E_Blocktype::BOOMERANG);
    }
    if (state->booster_2) {
        state->booster_2 = false;
        boosters.push_back(E_Blocktype::RAINBOW);
    }
    state->boosterApplied = true;
    if (boosters.empty()) {
        isDone = true;
        return;
    }
    _listBooster = boosters;
    // Emptied after the copy, so the shared list then gathers just the kinds that PlaceNext hands
    // back.
    boosters.clear();
}

void SkillApplyBooster::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    _fTimer -= delta_;
    if (_fTimer <= 0) PlaceNext();
}

void SkillApplyBooster::PlaceNext() {
    while (!_listBooster.empty()) {
        const E_Blocktype type = _listBooster.front();
        _listBooster.erase(_listBooster.begin());
        if (TryPlace(type)) {
            _fTimer = kInterval;
            return;
        }
        GameState::Instance()->boosters.push_back(type);
    }
    isDone = true;
}

bool SkillApplyBooster::TryPlace(E_Blocktype type) {
    if (!_board) return false;
    std::vector<BlockBase*> candidates = _board->GetNormalBlocksWithNoObstacle();
    if (candidates.empty()) return false;
    Brimlet::Utility::ShuffleList(candidates);
    BoardCell* cell = candidates.front()->boardcell;
    if (!cell || !ReplaceBlock(cell, type)) return false;
    GameEffectManager::Instance().AddSpecialBlockMergeEffect(cell->displayX, cell->displayY);
    return true;
}

BlockBase* SkillApplyBooster::ReplaceBlock(BoardCell* cell, E_Blocktype type) {
    // Made before the old piece is touched, so a kind that cannot be made leaves the cell as it
    // was.
    BlockBase* made = GameBoardManager::Instance().AllocBlock(type, nullptr);
    if (!made) return nullptr;
    if (BlockBase* old = cell->block) {
        old->SetReadyToDispose();
        // The link is held on both sides, by cell and by piece, so both are cut before the new
        // piece is linked the same way.
        cell->DetachBlock();
        old->DetachFromBoardCell();
    }
    made->AssignBoardCell(cell);
    cell->AttachBlock(made);
    cell->ResetPosition();
    return made;
}
