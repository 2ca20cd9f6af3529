/*
 * Starts the scene effects and ends them, in two lists: one the engine waits for and one that runs
 * independently. An Add method builds an effect, parents it under the root, plays it and files it
 * in a list. Each Step then updates both lists, gathers the effects whose isDone is set, and only
 * afterwards removes and destroys them. Collect throws also change the target's real count, which
 * decides their list.
 */
#include "puzzle/engine/GameSceneEffectManager.h"

#include <algorithm>

#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/CollectThrowEffect.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/RewardThrowEffects.h"
#include "puzzle/engine/SceneToastEffects.h"
#include "runtime/Time.h"
#include "runtime/Transform.h"
#include "sound/SoundEnums.h"
#include "sound/SoundManager.h"

void GameSceneEffectManager::Update() { Step(rt::Time::deltaTime()); }

void GameSceneEffectManager::Step(float delta) {
    // Effects added while stepping are first stepped by the next pass.
    const auto pass = [delta](EffectList& list, EffectList& dispose) {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count && i < list.size(); ++i) {
            // A copy, not a reference: UpdateMe may add an effect, and the vector could then move
            // its elements.
            const std::shared_ptr<GameSceneEffectBase> effect = list[i];
            effect->UpdateMe(delta);
            if (effect->isDone) dispose.push_back(effect);
        }
    };
    pass(_listEffects, _listEffectsToDispose);
    pass(_listIndependentEffects, _listIndependentEffectsToDispose);
    // Removal waits until both passes are over, so no index shifts during a pass. The done list
    // still holds a pointer after the erase, which keeps the effect alive through Destroy.
    const auto dispose = [](EffectList& list, EffectList& done) {
        for (const std::shared_ptr<GameSceneEffectBase>& effect : done) {
            std::erase(list, effect);
            effect->Destroy();
        }
        done.clear();
    };
    dispose(_listEffects, _listEffectsToDispose);
    dispose(_listIndependentEffects, _listIndependentEffectsToDispose);
}

void GameSceneEffectManager::PlayCollectSound() {
    Brimlet::SoundManager::Instance()->game().sfx().Play(static_cast<int>(Brimlet::E_SFX::vm_sfx_level_mission_collect_spot));
}

void GameSceneEffectManager::Launch(GameSceneEffectBase& effect) {
    // Parented before Play, because SetParent keeps local values and could shift whatever Play had
    // already placed in world space.
    effect.SetParent(transform());
    effect.Play();
}

void GameSceneEffectManager::Begin(const std::shared_ptr<GameSceneEffectBase>& effect, EffectList& list) {
    Launch(*effect);
    // An effect that is already done when Play returns is filed all the same; the next Step
    // disposes of it.
    list.push_back(effect);
}

void GameSceneEffectManager::AddCollectThrow(const std::shared_ptr<CollectData>& data, std::shared_ptr<GameSceneEffectBase> effect) {
    PlayCollectSound();
    Launch(*effect);
    // Must come before the IsCleared test below, so that a throw counts itself. With one target
    // left at 2, this throw makes it 1 and runs independently; the next makes it 0 and is waited
    // for. The target's currentcount is not changed here.
    data->currentRealCount -= 1;
    // The throw that completes the level, and every one after it, holds the engine until it lands.
    (GameState::Instance()->IsCleared() ? _listEffects : _listIndependentEffects).push_back(std::move(effect));
}

void GameSceneEffectManager::AddDefaultCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, float rotation,
                                                    float startscale, float finishscale) {
    // Without a target nothing happens at all: no sound, no effect and no change of count.
    if (data) AddCollectThrow(data, std::make_shared<CollectThrowEffect>(data, start, rotation, startscale, finishscale));
}

void GameSceneEffectManager::AddBringdownCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, int color) {
    if (data) AddCollectThrow(data, std::make_shared<BringdownCollectThrowEffect>(data, start, color));
}

void GameSceneEffectManager::AddSlimeBearCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start) {
    if (data) AddCollectThrow(data, std::make_shared<SlimeBearCollectThrowEffect>(data, start));
}

void GameSceneEffectManager::AddIceCreamCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start) {
    if (data) AddCollectThrow(data, std::make_shared<IceCreamCollectThrowEffect>(data, start));
}

void GameSceneEffectManager::AddLipstickCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, int health) {
    if (data) AddCollectThrow(data, std::make_shared<LipstickThrowEffect>(data, start, health));
}

void GameSceneEffectManager::AddHiddenObjectCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, rt::Vec2 size) {
    if (data) AddCollectThrow(data, std::make_shared<HiddenObjectThrowEffect>(data, start, size));
}

void GameSceneEffectManager::AddComboToastEffect(int combocount, bool isenginewaitforit) {
    if (combocount <= 2) return;
    Begin(std::make_shared<ComboToastEffect>(combocount), isenginewaitforit ? _listEffects : _listIndependentEffects);
}

void GameSceneEffectManager::AddShuffleEffect() { Begin(std::make_shared<ShuffleEffect>(), _listEffects); }

void GameSceneEffectManager::AddRewardSpinThrow(rt::Vec3 start, float delay, int amount) {
    // Without a live counter the destination stays the coin's own start.
    rt::Vec3 destination = start;
    if (rt::GameObject* counter = rewardUI.Get()) {
        destination = counter->transform()->position();
        destination.y -= 10;
    }
    Begin(std::make_shared<RewardThrowSpinEffect>(start, delay, amount, destination), _listEffects);
}
