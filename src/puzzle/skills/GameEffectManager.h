// The owner of the board effects: creates them on request of pieces and skills, steps them once
// per fixed engine step and disposes of them when they end; it also shakes the board. Every
// effect it adds is of the kind the engine does not wait for.
#pragma once

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "puzzle/skills/GameEffectBase.h"
#include "runtime/tween/Tween.h"

class GameEffectManager : public Brimlet::Singleton<GameEffectManager> {
public:
    /// Makes the lists; later calls change nothing.
    void Init();
    /// Destroys every effect of the four lists and empties them; a running shake goes on.
    void Clear();
    /// One pass: the waited-for effects, then the independent ones; those that ended are removed
    /// and destroyed after the pass, in list order.
    void UpdateMe(float delta_);
    /// No effect the engine waits for runs.
    bool IsStable() const { return _listEffects.empty(); }

    // Each creates the effect, places it at the position, plays it and lists it.
    void AddNormalPopEffect(float localx_, float localy_, int color_);
    /// Shakes the board with 5 as well.
    void AddVerticalEffect(float localx_, float localy_);
    /// Shakes the board with 5 as well.
    void AddHorizontalEffect(float localx_, float localy_);
    void AddPlaneFinalPopEffect(float localx_, float localy_);
    void AddPlaneTakeOffEffect(float localx_, float localy_, bool isbig);
    void AddSpecialBlockMergeEffect(float localx_, float localy_);
    void AddWildTargetPopEffect(float localx_, float localy_);
    void AddWildOriginPopEffect(float localx_, float localy_);
    void AddWildWildBGEffect(float localx_, float localy_);
    void AddHiddenTilePopEffect(float localx_, float localy_);
    void AddRopeLayeredPopEffect(float localx_, float localy_);
    void AddJellyPopEffect(float localx_, float localy_, int health_);
    void AddShieldPopEffect(float localx_, float localy_);
    void AddColorBombPopEffect(float localx_, float localy_);
    void AddWoodBoxPopEffect(float localx_, float localy_, int health_);
    void AddIcePopEffect(float localx_, float localy_);
    void AddScissorStartEffect(float localx_, float localy_);
    void AddScissorPopEffect(float localx_, float localy_);
    /// Shakes the board with 5 as well.
    void AddBombEffect(float localx_, float localy_, float scale_);
    void AddBonusBombEffect(float localx_, float localy_);

    /// Starts a shake of the board container; one that comes while the board still shakes
    /// restarts it stronger (count × strength, at most 30). Nothing while shaking is off.
    void ShakeBoard(bool resetshake, float strenth_);
    void OnShakeComplete();
    /// The board container back at its rest position.
    void ResetShakedBoard();

    bool IsShaking() const { return _tweener.IsActive(); }
    int shakeCount() const { return _tweenerCount; }
    /// The strength of the last shake started.
    float lastShakeStrength() const { return _fLastStrength; }
    const std::vector<std::shared_ptr<GameEffectBase>>& independentEffects() const { return _listIndependentEffects; }

private:
    template <class Effect>
    Effect* Add(std::shared_ptr<Effect> effect, float localx_, float localy_);

    bool _bInited = false;
    std::vector<std::shared_ptr<GameEffectBase>> _listEffects;
    std::vector<std::shared_ptr<GameEffectBase>> _listEffectsToDispose;
    std::vector<std::shared_ptr<GameEffectBase>> _listIndependentEffects;
    std::vector<std::shared_ptr<GameEffectBase>> _listIndependentEffectsToDispose;
    rt::TweenHandle _tweener;
    int _tweenerCount = 0;
    float _fLastStrength = 0;
};
