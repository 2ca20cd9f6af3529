/*
 * Steers a projectile from its origin cell to a target picked by BoardUtil, in two steps held in
 * _intStep. Ignite takes the visuals and enters step 0, which lasts until the start animation sets
 * _bStartEffectDone; step 1 then moves the projectile along a curve in Fly. On the way UpdateMe
 * compares the target's current value with the one noted at selection, and goes back to step 0
 * through ChangeTarget when it has dropped. Arrival leads to CheckComplete, which strikes the
 * target, while a search that finds no target ends the skill.
 */
#include "puzzle/skills/SkillNewBoomerang.h"

#include <cmath>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/HintSettingValues.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/BoomerangFlight.h"
#include "puzzle/skills/GameEffectManager.h"
#include "runtime/Random.h"

namespace {

// Tells Fly whether to hold the projectile over a block that cannot be popped right now. These
// four types are waited for while they have health left; another unpoppable block makes it look
// for a new target.
bool Waits(const BlockBase& block) {
    switch (block.type) {
        case E_Blocktype::BOX:
        case E_Blocktype::WOODBLOCK:
        case E_Blocktype::SHIELD:
        case E_Blocktype::BIGPLATE: return block.health >= 1;
        default: return false;
    }
}

}  // namespace

SkillNewBoomerang::~SkillNewBoomerang() = default;

void SkillNewBoomerang::SetSkill(BoardCell* origin_, bool afterblow, bool iscarpet_) {
    _bcOrigin = origin_;
    _bAfterblow = afterblow;
    IsCarpet = iscarpet_;
}

void SkillNewBoomerang::MoveTo(rt::Vec3 position) {
    _v3Position = position;
    _goSkin.MoveTo(position);
}

void SkillNewBoomerang::Ignite() {
    isIgnited = true;
    const rt::Vec3 at = _bcOrigin ? rt::Vec3{_bcOrigin->displayX, _bcOrigin->displayY, _ZLayerPos} : rt::Vec3{0, 0, _ZLayerPos};
    boomerang::TakeVisuals(_goSkin, _goSkinForSmoke, _goSkinForTargeting, at);
    _v3Position = at;
    StartStep0(nullptr, {}, false);
}

// Serves the first launch and each retarget. _bStartEffectDone is not reset, so a retarget replays
// the start animation but does not wait for it again.
void SkillNewBoomerang::StartStep0(BoardCell* formerTarget, rt::Vec3 formerPosition, bool isRetarget) {
    if (!SetTarget(formerTarget, formerPosition, isRetarget)) {
        isDone = true;
        return;
    }
    _intStep = 0;
    _goSkin.PlayOnce("PLANEMOVESTART", Guarded<SkillNewBoomerang>([](SkillNewBoomerang& self) {
        self._bStartEffectDone = true;
        self._goSkin.PlayLoop("PLANEMOVE");
        self._goSkinForSmoke.Show(true);
    }));
}

bool SkillNewBoomerang::SetTarget(BoardCell* formerTarget, rt::Vec3 formerPosition, bool isRetarget) {
    _bcTarget = _board ? BoardUtil::GetBoomerangTarget(*_board, formerTarget, IsCarpet) : nullptr;
    if (!_bcTarget) return false;
    targetValue = _bcTarget->CellValue();
    _bcTarget->SetBoomerangTarget();
    boomerang::MarkTarget(_goSkinForTargeting, *_bcTarget);
    targetPos = {_bcTarget->displayX, _bcTarget->displayY, _ZLayerPos};
    startPos = _v3Position;
    if (!isRetarget) {
        // The shift by 3 keeps the control point to the right of the start, 100 to 500 units away,
        // and up to 200 above or below it: r1 = -1 gives (-1 + 3) * 100 = 200.
        const float r1 = rt::Random::Range(-2.0f, 2.0f);
        const float r2 = rt::Random::Range(-2.0f, 2.0f);
        pointA = {startPos.x + (r1 + 3) * 100, startPos.y + r2 * 100, startPos.z - 41};
    } else {
        // After a retarget the curve first bends towards the cell just given up instead of a
        // random point.
        pointA = {formerPosition.x, formerPosition.y, 0};
    }
    const float r3 = rt::Random::Range(-2.0f, 2.0f);
    const float r4 = rt::Random::Range(-2.0f, 2.0f);
    pointB = {targetPos.x + (r3 + 3) * 100, targetPos.y + r4 * 100, -82};
    fMovingTime = 0;
    return true;
}

void SkillNewBoomerang::UpdateMe(float delta_) {
    if (isDone) return;
    fUpdateTime += delta_;
    bool retargeted = false;
    // fUpdateTime also grows during step 0, so the first check may come as soon as step 1 begins.
    if (_intStep >= 1 && fUpdateTime > 0.1f) {
        fUpdateTime = 0;
        bool changed = !_bcTarget;
        if (_bcTarget) {
            _bcTarget->UpdateCellValue();
            _bcTarget->AddCellValue(BoardUtil::IsBringDownBottomBlock(_bcTarget) ? HintSettingValues::BlockTypeScore_BRINGDOWN_BOTTOM : 0);
            // Only a loss counts: with a noted value of 50, a recount of 40 changes the target and
            // 60 keeps it. Block health below 1 changes it whatever the value.
            changed = _bcTarget->CellValue() < targetValue || _bcTarget->GetBlockHealth() < 1;
        }
        if (changed) {
            ChangeTarget();
            retargeted = true;
            if (isDone) return;
        }
    }
    if (_intStep == 0) {
        if (_bStartEffectDone) _intStep = 1;
    } else if (!retargeted) {
        Fly(delta_);
    }
}

void SkillNewBoomerang::Fly(float delta_) {
    fMovingTime += delta_;
    MoveTo(boomerang::CurvePoint(startPos, pointA, pointB, targetPos, fMovingTime));
    _fAngle += 31;
    _goSkin.RotateZ(_fAngle);
    const float dx = _v3Position.x - targetPos.x;
    const float dy = _v3Position.y - targetPos.y;
    if (!(std::sqrt(dx * dx + dy * dy) < 1)) return;
    // Taking the step back holds the curve time still, so a projectile waiting over its target
    // repeats this arrival test on later updates.
    fMovingTime -= delta_;
    BlockBase* block = _bcTarget ? _bcTarget->block : nullptr;
    if (!block || block->IsPoppableState()) {
        isDone = true;
        fMovingTime = 0;
        CheckComplete();
    } else if (!Waits(*block)) {
        ChangeTarget();
    }
}

void SkillNewBoomerang::ChangeTarget() {
    BoardCell* former = _bcTarget;
    rt::Vec3 formerPosition{};
    if (former) {
        former->ReleaseTargeting();
        formerPosition = {former->displayX, former->displayY, 0};
    }
    _bcTarget = nullptr;
    StartStep0(former, formerPosition, true);
}

void SkillNewBoomerang::Strike(BoardCell* cell) {
    // The carpet below is laid even when there is no block to pop.
    if (cell->block && cell->block->IsPoppableState()) cell->block->SetPopByMarble();
    LayCarpet(cell);
}

void SkillNewBoomerang::CheckComplete() {
    BoardCell* target = _bcTarget;
    if (!target) return;
    target->ReleaseTargeting();
    if (target->tile) target->tile->PlayGlow();
    Strike(target);
    if (_bAfterblow)
        for (BoardCell* near : target->listNearBoardCell)
            if (near->isUsing) Strike(near);
    _goSkinForTargeting.Show(false);
    isDone = true;
    GameEffectManager::Instance().AddPlaneFinalPopEffect(target->displayX, target->displayY);
}

void SkillNewBoomerang::Destroy() {
    _bcTarget = nullptr;
    targetValue = 0;
    boomerang::ReleaseVisuals(_goSkin, _goSkinForSmoke, _goSkinForTargeting);
}
