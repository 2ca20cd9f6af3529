// The projectile of a bring-down colour bomb: it flies from the piece to its target for one
// second and replaces the target by a piece of the bomb's colour, keeping the target's layer.
#pragma once

#include <memory>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillVisual.h"
#include "runtime/Math.h"
#include "runtime/tween/Tween.h"

class ColorBombProjectile : public GameSkillBase {
public:
    static constexpr float kFlight = 1.0f;

    using GameSkillBase::GameSkillBase;
    ~ColorBombProjectile() override;

    void SetSkill(rt::Vec2 origin_, BlockBase* target_, E_Blocktype combinedtype_, int color_);
    void Ignite() override;
    /// Driven by its tweens.
    void UpdateMe(float) override {}
    /// Gives its visual back; a projectile destroyed in flight replaces nothing.
    void Destroy() override;

    /// The replacement piece, once landed.
    BlockBase* newblock() const { return _newblock.lock().get(); }

private:
    void Land();
    void ReplaceTarget();

    rt::Vec2 _origin;
    std::weak_ptr<BlockBase> _target;
    E_Blocktype _combinedtype = E_Blocktype::NONE;
    int _intColor = 0;
    SkillVisual _effect;
    bool _bDestroyed = false;
    std::weak_ptr<BlockBase> _newblock;
    rt::TweenHandle _tweenX;
    rt::TweenHandle _tweenY;
};
