/*
 * Repaints a few pieces by throwing projectiles at them. Ignite fixes the colour and reserves
 * targets through countTargeted, UpdateMe turns the queue into projectiles one by one, and Finish
 * runs when the queue is empty and all of them are done. Pieces are held weakly, so one that
 * disappears meanwhile is skipped.
 */
#include "puzzle/skills/BringDownColorBombSkill.h"

#include <algorithm>

#include "foundation/Utility.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/BringdownBlock.h"
#include "puzzle/skills/ColorBombProjectile.h"
#include "puzzle/skills/GameSkillManager.h"

void BringDownColorBombSkill::SetSkill(BoardCell* origin_, BringdownBlock* block_) {
    _origin = origin_;
    _block = WeakBlock(block_);
}

void BringDownColorBombSkill::Ignite() {
    isIgnited = true;
    auto block = _block.lock();
    _intColor = block ? block->color : 0;
    // Colour 0 means none, either because the piece is gone or because it has no colour.
    if (_intColor == 0) _intColor = GameState::Instance()->PickColorFromDropTable();
    _fTimer = kThrowInterval;
    if (!_board) return;
    std::vector<BlockBase*> candidates = _board->GetNormalBlocksMatchable();
    Brimlet::Utility::ShuffleList(candidates);
    for (BlockBase* block : candidates) {
        if (static_cast<int>(_listTargets.size()) >= kMaxTargets) break;
        // Shuffled candidates are taken in order, skipping those another skill has counted and
        // those already in the colour. Finding none is fine: the first expiry then finishes at
        // once.
        if (!block->IsStableState() || block->countTargeted != 0 || block->color == _intColor) continue;
        _listTargets.push_back(WeakBlock(block));
        ++block->countTargeted;
        block->SetSuspendMoving(true);
    }
}

std::vector<BlockBase*> BringDownColorBombSkill::targets() const {
    std::vector<BlockBase*> out;
    for (const auto& target : _listTargets)
        if (auto kept = target.lock()) out.push_back(kept.get());
    return out;
}

void BringDownColorBombSkill::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    _fTimer -= delta_;
    if (_fTimer > 0) return;
    // The timer is not restarted here, so landing is checked on each update.
    if (_listTargets.empty()) {
        const bool landed = std::all_of(_listColorBombSkills.begin(), _listColorBombSkills.end(),
                                        [](const auto& projectile) { return projectile->isDone; });
        if (landed) Finish();
        return;
    }
    _fTimer = kThrowInterval;
    std::shared_ptr<BlockBase> target = _listTargets.front().lock();
    _listTargets.erase(_listTargets.begin());
    // A vanished target still uses up its 0.05 s turn.
    if (!target) return;
    // Gives back the reservation from Ignite; the projectile counts the target itself.
    --target->countTargeted;
    rt::Vec2 from = _origin ? rt::Vec2{_origin->displayX, _origin->displayY} : rt::Vec2{};
    if (auto block = _block.lock()) from = {block->x(), block->y()};
    ColorBombProjectile* projectile =
        GameSkillManager::Instance().AddColorBombProjectileSkill(_board, from, target.get(), E_Blocktype::NORMAL, _intColor);
    _listColorBombSkills.push_back(std::static_pointer_cast<ColorBombProjectile>(projectile->shared_from_this()));
}

void BringDownColorBombSkill::Finish() {
    isDone = true;
    if (auto block = _block.lock())
        if (auto* bringdown = dynamic_cast<BringdownBlock*>(block.get())) bringdown->Collect();
    // Drop checks wait until all have landed; a projectile that made no piece is passed over.
    for (const auto& projectile : _listColorBombSkills)
        if (BlockBase* made = projectile->newblock()) made->CheckDrop();
}
