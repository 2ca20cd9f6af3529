// One flying boomerang: it picks the most valuable cell of the board, flies there on a random
// curve in one second, watches its target on the way and picks another when the target loses its
// worth, and pops what it finds on arrival.
#pragma once

#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillVisual.h"
#include "runtime/Math.h"

class SkillNewBoomerang : public GameSkillBase {
public:
    static constexpr float _ZLayerPos = -41;

    using GameSkillBase::GameSkillBase;
    ~SkillNewBoomerang() override;

    void SetSkill(BoardCell* origin_, bool afterblow, bool iscarpet_);
    void Ignite() override;
    void UpdateMe(float delta_) override;
    void Destroy() override;

    BoardCell* target() const { return _bcTarget; }
    int step() const { return _intStep; }
    rt::Vec3 position() const { return _v3Position; }

private:
    /// Chooses a target and starts the start animation; done at once without one.
    void StartStep0(BoardCell* formerTarget, rt::Vec3 formerPosition, bool isRetarget);
    bool SetTarget(BoardCell* formerTarget, rt::Vec3 formerPosition, bool isRetarget);
    void Fly(float delta_);
    void ChangeTarget();
    void CheckComplete();
    void Strike(BoardCell* cell);
    void MoveTo(rt::Vec3 position);

    BoardCell* _bcOrigin = nullptr;
    BoardCell* _bcTarget = nullptr;
    int targetValue = 0;
    bool _bAfterblow = false;
    int _intStep = 0;
    SkillVisual _goSkin;
    SkillVisual _goSkinForSmoke;
    SkillVisual _goSkinForTargeting;
    float fUpdateTime = 0;
    bool _bStartEffectDone = false;
    float fMovingTime = 0;
    float _fAngle = 0;
    rt::Vec3 _v3Position;
    rt::Vec3 startPos, pointA, pointB, targetPos;
};
