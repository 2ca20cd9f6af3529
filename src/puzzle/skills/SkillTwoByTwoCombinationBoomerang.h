// The boomerang of a boomerang combination that carries the other piece's kind: it flies on a
// random curve to the best line (or, carrying a bomb, the best three-by-three area) of the board
// and fires the carried line or bomb there. It neither watches nor changes its target.
#pragma once

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillVisual.h"
#include "runtime/Math.h"

class SkillTwoByTwoCombinationBoomerang : public GameSkillBase {
public:
    static constexpr float _ZLayerPos = -41;

    using GameSkillBase::GameSkillBase;

    void SetSkill(BoardCell* origin_, E_Blocktype combinedtype_, bool iscarpet_);
    void Ignite() override;
    void UpdateMe(float delta_) override;
    void Destroy() override;

    BoardCell* target() const { return _bcTarget; }
    E_Blocktype combinedType() const { return _combinedtype; }
    int step() const { return _intStep; }
    /// The looping animation of the flight, by the carried kind.
    static const char* FlightAnimation(E_Blocktype combinedtype);

private:
    /// Chooses the target and the curve; false without a target.
    bool SetTarget();
    void Fly(float delta_);
    void Arrive();
    /// The carried kind's own work at the target.
    void FinalAction(BoardCell* target);

    BoardCell* _bcOrigin = nullptr;
    BoardCell* _bcTarget = nullptr;
    E_Blocktype _combinedtype = E_Blocktype::NONE;
    int _intStep = 0;
    bool _bStartEffectDone = false;
    SkillVisual _goSkin;
    SkillVisual _goSkinForSmoke;
    SkillVisual _goSkinForTargeting;
    float fMovingTime = 0;
    rt::Vec3 _v3Position;
    rt::Vec3 startPos, pointA, pointB, targetPos;
};
