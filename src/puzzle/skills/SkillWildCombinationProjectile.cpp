/*
 * Carries the partner's kind to one piece and swaps that piece for a new one. Tweens drive it
 * instead of UpdateMe: the flight ends in OnArrived, which starts a short wait, and the end of the
 * wait releases the visual, calls HandleTarget and marks the skill done. The target is held
 * weakly, so it may disappear at any point on the way.
 */
#include "puzzle/skills/SkillWildCombinationProjectile.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/pieces/TileBase.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"
#include "sound/GameSoundManager.h"

namespace {
constexpr float kFlight = 0.7f;
constexpr float kWait = 0.1f;
}  // namespace

SkillWildCombinationProjectile::~SkillWildCombinationProjectile() = default;

void SkillWildCombinationProjectile::SetSkill(rt::Vec2 origin_, BlockBase* target_, E_Blocktype specialtype, bool iscarpet_) {
    _origin = origin_;
    _target = WeakBlock(target_);
    _combinedtype = specialtype;
    IsCarpet = iscarpet_;
}

void SkillWildCombinationProjectile::Ignite() {
    isIgnited = true;
    _effect.Take("WILDTARGETLASER", false, {_origin.x, _origin.y, 0}, true);
    BlockBase* target = _target.lock().get();
    // The destination is read once at launch, so a piece that moves during the flight is not
    // followed. If the target is already gone, the beam stays at its origin but keeps the same
    // timing.
    const float tx = target ? target->x() : _origin.x;
    const float ty = target ? target->y() : _origin.y;
    auto arrived = Guarded<SkillWildCombinationProjectile>([](SkillWildCombinationProjectile& self) { self.OnArrived(); });
    if (rt::GameObject* go = _effect.object()) {
        // Both axes share one duration and easing, which makes the path a straight line. Only the
        // x tween carries the completion, so OnArrived runs once.
        _tweenX = rt::Tweens::LocalMoveX(go->transform(), tx, kFlight).SetEase(rt::Ease::OutCirc).OnComplete(arrived);
        _tweenY = rt::Tweens::LocalMoveY(go->transform(), ty, kFlight).SetEase(rt::Ease::OutCirc);
    } else {
        // Without its visual the flight still takes its time.
        _tweenX = rt::Tweens::Delay(kFlight).OnComplete(arrived);
    }
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_WILD_TARGETING, 0);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}

void SkillWildCombinationProjectile::OnArrived() {
    _wait = rt::Tweens::Delay(kWait).OnComplete(Guarded<SkillWildCombinationProjectile>([](SkillWildCombinationProjectile& self) {
        self._effect.Release();
        self.HandleTarget();
        self.isDone = true;
    }));
}

void SkillWildCombinationProjectile::HandleTarget() {
    std::shared_ptr<BlockBase> target = _target.lock();
    BoardCell* cell = target ? target->boardcell : nullptr;
    if (!cell) return;
    if (cell->IsPoppable()) {
        target->SetPopByETC();
        // The piece is replaced only if the pop left it in its cell with no health. One that still
        // has health stays, and no new piece is made.
        if (cell->block == target.get() && target->health == 0) {
            // The position is saved before the old piece is detached, so the new one appears
            // exactly where it stood.
            const float x = target->x();
            const float y = target->y();
            cell->DetachBlock();
            target->DetachFromBoardCell();
            target->SetReadyToDispose();
            if (BlockBase* made = GameBoardManager::Instance().AllocBlock(_combinedtype, nullptr)) {
                made->AssignBoardCell(cell);
                cell->AttachBlock(made);
                made->x(x);
                made->y(y);
                _newblock = WeakBlock(made);
                made->PlayCountdownAnimaiton();
            }
        }
    }
    // Reached for any target that still has a cell, even if the piece could not be popped or
    // replaced.
    LayCarpet(cell);
}

void SkillWildCombinationProjectile::Destroy() {
    // The tweens move the visual's transform, so they are stopped before it returns to the pool.
    // Killing the wait also keeps HandleTarget from running after Destroy.
    _tweenX.Kill();
    _tweenY.Kill();
    _wait.Kill();
    _effect.Release();
}
