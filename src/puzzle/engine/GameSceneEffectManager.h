// The scene component that owns the scene effects: it steps them every frame, disposes of those
// that are done, and tells the engine whether an effect it must wait for still runs. Its own
// transform is the scene effect root: every scene effect and the hammer visuals hang under it.
#pragma once

#include <memory>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "puzzle/engine/GameSceneEffectBase.h"
#include "runtime/Math.h"

class CollectData;

class GameSceneEffectManager : public Brimlet::SingletonForGameObject<GameSceneEffectManager> {
public:
    using EffectList = std::vector<std::shared_ptr<GameSceneEffectBase>>;

    // Called in this order, on the main thread.
    /// Each frame (frame time): steps the effects, then disposes of those that are done.
    void Update() override;

    /// No effect the engine waits for is running; independent effects do not count.
    bool IsStable() const { return _listEffects.empty(); }
    /// The collect sound on the game sound player's effects.
    void PlayCollectSound();

    // The collect throws. Each plays the collect sound, lowers the target's real count at once,
    // and holds the engine until it lands when the level is cleared by then.
    void AddDefaultCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, float rotation, float startscale,
                                float finishscale);
    void AddBringdownCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, int color);
    void AddSlimeBearCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start);
    void AddIceCreamCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start);
    void AddLipstickCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, int health);
    void AddHiddenObjectCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, rt::Vec2 size);

    /// The turn's combo toast (none for 2 combos or fewer); the engine waits for it when asked.
    void AddComboToastEffect(int combocount, bool isenginewaitforit);
    /// The shuffle banner, always waited for.
    void AddShuffleEffect();
    /// A coin spun to the HUD's reward counter after `delay` seconds, waited for.
    void AddRewardSpinThrow(rt::Vec3 start, float delay, int amount);

    /// Runs the frame step with `delta` seconds.
    void Step(float delta);

    const EffectList& effects() const { return _listEffects; }
    const EffectList& independentEffects() const { return _listIndependentEffects; }

    /// The HUD's reward counter, set by the HUD; the reward coins fly 10 units below it.
    rt::Handle<rt::GameObject> rewardUI;

private:
    void AddCollectThrow(const std::shared_ptr<CollectData>& data, std::shared_ptr<GameSceneEffectBase> effect);
    /// Parents the effect under the root and plays it.
    void Launch(GameSceneEffectBase& effect);
    void Begin(const std::shared_ptr<GameSceneEffectBase>& effect, EffectList& list);

    EffectList _listEffects;
    EffectList _listEffectsToDispose;
    EffectList _listIndependentEffects;
    EffectList _listIndependentEffectsToDispose;
};
