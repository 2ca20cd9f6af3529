// The projectile a rainbow combination throws at one plain piece: it flies there in 0.7 s,
// waits 0.1 s, pops the piece and puts a new piece of the partner's kind in its place.
#pragma once

#include <memory>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillVisual.h"
#include "runtime/Math.h"
#include "runtime/tween/Tween.h"

class SkillWildCombinationProjectile : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;
    ~SkillWildCombinationProjectile() override;

    void SetSkill(rt::Vec2 origin_, BlockBase* target_, E_Blocktype specialtype, bool iscarpet_);
    void Ignite() override;
    /// Driven by its tweens and its wait.
    void UpdateMe(float) override {}
    void Destroy() override;

    BlockBase* newBlock() const { return _newblock.lock().get(); }

private:
    void OnArrived();
    void HandleTarget();

    rt::Vec2 _origin;
    std::weak_ptr<BlockBase> _target;
    E_Blocktype _combinedtype = E_Blocktype::NONE;
    SkillVisual _effect;
    std::weak_ptr<BlockBase> _newblock;
    rt::TweenHandle _tweenX;
    rt::TweenHandle _tweenY;
    rt::TweenHandle _wait;
};
