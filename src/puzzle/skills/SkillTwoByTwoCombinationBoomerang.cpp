/*
 * Flies one boomerang from its origin cell to a chosen target and sets off the carried kind there.
 * Ignite takes the visuals, picks the target and plays the start animation, whose completion lets
 * UpdateMe leave step 0. Fly then moves the boomerang along the curve until it is close enough for
 * Arrive, which pops the piece and queues the line or bomb. SetSkill must come before Ignite,
 * since origin, kind and carpet flag are all read there.
 */
#include "puzzle/skills/SkillTwoByTwoCombinationBoomerang.h"

#include <cmath>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/BoomerangFlight.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillManager.h"
#include "runtime/Random.h"
#include "sound/GameSoundManager.h"

void SkillTwoByTwoCombinationBoomerang::SetSkill(BoardCell* origin_, E_Blocktype combinedtype_, bool iscarpet_) {
    _bcOrigin = origin_;
    _combinedtype = combinedtype_;
    IsCarpet = iscarpet_;
}

const char* SkillTwoByTwoCombinationBoomerang::FlightAnimation(E_Blocktype combinedtype) {
    switch (combinedtype) {
        case E_Blocktype::VERTICAL: return "PLANExROCKET_VERTICAL";
        case E_Blocktype::HORIZONTAL: return "PLANExROCKET_HORIZONTAL";
        case E_Blocktype::BOMB: return "PLANExBOMB";
        default: return "PLANEMOVE";
    }
}

// Without a target the skill is done at once: no start animation plays, though the visuals are
// already taken and both sounds still play. The visuals then stay held until Destroy.
void SkillTwoByTwoCombinationBoomerang::Ignite() {
    isIgnited = true;
    const rt::Vec3 at = _bcOrigin ? rt::Vec3{_bcOrigin->displayX, _bcOrigin->displayY, _ZLayerPos} : rt::Vec3{0, 0, _ZLayerPos};
    boomerang::TakeVisuals(_goSkin, _goSkinForSmoke, _goSkinForTargeting, at);
    _v3Position = at;
    if (!SetTarget()) {
        isDone = true;
    } else {
        _intStep = 0;
        // The step is set first because PlayOnce completes immediately when the animation is
        // missing. The handler only raises a flag, so the flight itself begins from UpdateMe: one
        // update changes the step, and the next one moves the boomerang.
        _goSkin.PlayOnce("PLANEMOVESTART", Guarded<SkillTwoByTwoCombinationBoomerang>([](SkillTwoByTwoCombinationBoomerang& self) {
            self._bStartEffectDone = true;
            self._goSkin.PlayLoop(FlightAnimation(self._combinedtype));
            self._goSkinForSmoke.Show(true);
        }));
    }
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_PLANE_LAUNCH, 0);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}

// The chosen cell is marked with SetBoomerangTarget here, and Arrive undoes that with
// ReleaseTargeting. Both the start and the target position are stored now, so the curve stays
// fixed for the whole flight.
bool SkillTwoByTwoCombinationBoomerang::SetTarget() {
    if (!_board) return false;
    _bcTarget = _combinedtype == E_Blocktype::BOMB ? BoardUtil::GetBoomerangTargetForBomb(*_board, _combinedtype, IsCarpet)
                                                   : BoardUtil::GetBoomerangTargetByLine(*_board, _combinedtype, IsCarpet);
    if (!_bcTarget) return false;
    _bcTarget->SetBoomerangTarget();
    boomerang::MarkTarget(_goSkinForTargeting, *_bcTarget);
    targetPos = {_bcTarget->displayX, _bcTarget->displayY, _ZLayerPos};
    startPos = _v3Position;
    // Unlike a lone boomerang's, the control points spread to both sides.
    const float a1 = rt::Random::Range(-4.0f, 4.0f);
    const float a2 = rt::Random::Range(-2.0f, 2.0f);
    const float b1 = rt::Random::Range(-4.0f, 4.0f);
    const float b2 = rt::Random::Range(-2.0f, 2.0f);
    // Each control point lies up to 400 units sideways and 200 units up or down from its end of
    // the curve. With a start at (100, 200, -41), a1 = 2 and a2 = -1, pointA is (300, 100, -82),
    // the same depth as pointB.
    pointA = {startPos.x + a1 * 100, startPos.y + a2 * 100, startPos.z - 41};
    pointB = {targetPos.x + b1 * 100, targetPos.y + b2 * 100, -82};
    fMovingTime = 0;
    return true;
}

void SkillTwoByTwoCombinationBoomerang::UpdateMe(float delta_) {
    if (isDone) return;
    if (_intStep == 0) {
        if (_bStartEffectDone) _intStep = 1;
        return;
    }
    Fly(delta_);
}

void SkillTwoByTwoCombinationBoomerang::Fly(float delta_) {
    fMovingTime += delta_;
    _v3Position = boomerang::CurvePoint(startPos, pointA, pointB, targetPos, fMovingTime);
    _goSkin.MoveTo(_v3Position);
    const float dx = _v3Position.x - targetPos.x;
    const float dy = _v3Position.y - targetPos.y;
    // Depth is left out of the distance. An offset of (0.6, 0.7) is about 0.92 and arrives; (0.8,
    // 0.8) is about 1.13 and flies on.
    if (std::sqrt(dx * dx + dy * dy) < 1) Arrive();
}

void SkillTwoByTwoCombinationBoomerang::Arrive() {
    isDone = true;
    fMovingTime = 0;
    BoardCell* target = _bcTarget;
    if (!target) return;
    target->ReleaseTargeting();
    if (target->tile) target->tile->PlayGlow();
    LayCarpet(target);
    FinalAction(target);
    _goSkinForTargeting.Show(false);
    GameEffectManager::Instance().AddPlaneFinalPopEffect(target->displayX, target->displayY);
}

void SkillTwoByTwoCombinationBoomerang::FinalAction(BoardCell* target) {
    // The piece on the target is popped before the carried skill is added. A kind that is neither
    // a line nor a bomb ends with this single pop.
    if (target->block) target->block->SetPop(false, false);
    GameSkillManager& skills = GameSkillManager::Instance();
    switch (_combinedtype) {
        case E_Blocktype::VERTICAL: skills.AddVerticalRemoveSkill(_board, target, false, IsCarpet, 0, 0, true, false, false); break;
        case E_Blocktype::HORIZONTAL:
            skills.AddHorizontalRemoveSkill(_board, target, false, IsCarpet, 0, 0, true, false, false);
            break;
        case E_Blocktype::BOMB: skills.AddBombSkill2(_board, target, IsCarpet); break;
        default: break;
    }
}

void SkillTwoByTwoCombinationBoomerang::Destroy() {
    _bcTarget = nullptr;
    boomerang::ReleaseVisuals(_goSkin, _goSkinForSmoke, _goSkinForTargeting);
}
