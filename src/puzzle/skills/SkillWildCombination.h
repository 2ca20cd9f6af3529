// A rainbow swapped with another special piece: both slide together, a projectile goes to every
// plain piece of the most common colour and turns it into a piece of the partner's kind (line
// kinds alternating), and then every piece of that kind pops, one every 0.2 seconds. The player
// cannot move while it runs.
#pragma once

#include <string>
#include <vector>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillVisual.h"

class SkillWildCombination : public GameSkillCombination {
public:
    using GameSkillCombination::GameSkillCombination;
    ~SkillWildCombination() override;

    /// The rainbow becomes the master whichever way the pair was swapped.
    void SetSkill(BlockBase* master_, BlockBase* slave_);
    void Ignite() override;
    void UpdateMe(float delta_) override;
    void Destroy() override;

    /// Pieces nearer the top-left corner (smaller x − y) come first.
    static void SortByComp(std::vector<BlockBase*>& blocks);

    E_Blocktype combinedType() const { return _combinedtype; }
    const std::string& animationPrefix() const { return _animationPrefix; }

private:
    void StartThrowing();
    void Throw();
    void EndThrowing();
    void StartPopping();
    void PopNext();
    void Finish();
    void StopLoop();

    E_Blocktype _combinedtype = E_Blocktype::NONE;
    float _fTimer = 0;
    std::vector<std::weak_ptr<BlockBase>> _listTargets;
    std::vector<std::weak_ptr<BlockBase>> _listPopTargets;
    std::string _animationPrefix;
    SkillVisual _goSkin;
    bool _bLoopPlaying = false;
};
