// A rainbow piece popped by itself: it chooses one colour, sends a beam to every piece of that
// colour, one every 0.1 seconds (pieces that arrive meanwhile included), and pops all beamed
// pieces together at the end. The player cannot move while it runs.
#pragma once

#include <memory>
#include <vector>

#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillVisual.h"

class RainbowBlock;
class TVLaser;

class SkillRainbow3 : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;
    ~SkillRainbow3() override;

    /// Chooses the colour and the carpet flag, and sets the visuals out at the rainbow.
    void SetSkill(BoardCell* origin_, RainbowBlock* block_, bool iscarpet_);
    void Ignite() override;
    void UpdateMe(float delta_) override;
    void Destroy() override;

    int color() const { return _intColor; }
    const std::vector<std::shared_ptr<TVLaser>>& lasers() const { return _listLaser; }
    bool targetingFinished() const { return isTargetingFinished; }

private:
    void BuildCandidates();
    /// The next piece to beam, from a fresh list when the current one runs out; none at the end.
    BlockBase* NextTarget();
    void Finish();
    void DestroyLasers();

    std::weak_ptr<BlockBase> _block;
    BoardCell* _origin = nullptr;
    int _intColor = 0;
    float _fTimer = 0;
    bool isTargetingFinished = false;
    std::vector<std::weak_ptr<BlockBase>> _listCandidates;
    std::vector<std::shared_ptr<TVLaser>> _listLaser;
    SkillVisual _goSkin;
    SkillVisual _goSkinBack;
    SkillVisual _goSkinPoint;
    bool _bStandbyEffectDone = false;
    bool _bLoopPlaying = false;
};
