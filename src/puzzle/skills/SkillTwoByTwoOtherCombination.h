// A boomerang swapped with another special piece: after the merge, the four cells beside the
// meeting cell are struck and one boomerang leaves it carrying the other piece's kind.
#pragma once

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/SkillTwoByTwoCombinationBase.h"

class SkillTwoByTwoOtherCombination : public SkillTwoByTwoCombinationBase {
public:
    using SkillTwoByTwoCombinationBase::SkillTwoByTwoCombinationBase;

    /// The combination set-up; the carried kind is that of the piece that is not the boomerang.
    void SetSkill(BlockBase* master_, BlockBase* slave_);

    E_Blocktype combinedType() const { return _combinedtype; }

protected:
    void PlaySounds() override;
    /// The meeting cell's display position.
    rt::Vec2 EffectPosition() const override;
    void StrikeAndLaunch() override;

private:
    E_Blocktype _combinedtype = E_Blocktype::NONE;
};
