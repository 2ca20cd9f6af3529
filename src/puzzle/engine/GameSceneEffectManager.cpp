#include "puzzle/engine/GameSceneEffectManager.h"

#include <algorithm>

#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameState.h"
#include "runtime/Time.h"

CollectThrowEffect::CollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, float flightTime)
    : _data(std::move(data)), _v3Start(start), _remain(flightTime) {}

void CollectThrowEffect::UpdateMe(float delta) {
    if (isDone) return;
    _remain -= delta;
    if (_remain <= 0.0f) OnThrowComplete();
}

void CollectThrowEffect::OnThrowComplete() {
    isDone = true;
    if (_data) _data->setCurrentcount(_data->currentcount() - 1);
}

void PlayOnceSceneEffect::Play() {
    GameSceneEffectBase::Play();
    _remain = kPlayLength;
}

void PlayOnceSceneEffect::UpdateMe(float delta) {
    if (isDone) return;
    _remain -= delta;
    if (_remain <= 0.0f) isDone = true;
}

void ComboToastEffect::Play() {
    PlayOnceSceneEffect::Play();
    if (_intCombo <= 2) isDone = true;
}

void GameSceneEffectManager::AddComboToastEffect(int combocount, bool isenginewaitforit) {
    if (combocount <= 2) return;
    auto effect = std::make_unique<ComboToastEffect>(combocount);
    effect->Play();
    (isenginewaitforit ? _listEffects : _listIndependentEffects).push_back(std::move(effect));
}

void GameSceneEffectManager::AddShuffleEffect() {
    auto effect = std::make_unique<ShuffleEffect>();
    effect->Play();
    _listEffects.push_back(std::move(effect));
}

void GameSceneEffectManager::Update() { Step(rt::Time::deltaTime()); }

void GameSceneEffectManager::Step(float delta) {
    // Effects added while stepping are first stepped by the next pass.
    for (auto* list : {&_listEffects, &_listIndependentEffects}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) (*list)[i]->UpdateMe(delta);
        for (auto& effect : *list) {
            if (effect->isDone) effect->Destroy();
        }
        std::erase_if(*list, [](const std::unique_ptr<GameSceneEffectBase>& effect) { return effect->isDone; });
    }
}

void GameSceneEffectManager::AddCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, float flightTime) {
    if (!data) return;
    auto effect = std::make_unique<CollectThrowEffect>(data, start, flightTime);
    effect->Play();
    data->currentRealCount -= 1;
    // The throw that completes the level, and every one after it, holds the engine until it lands.
    (GameState::Instance()->IsCleared() ? _listEffects : _listIndependentEffects).push_back(std::move(effect));
}

void GameSceneEffectManager::AddDefaultCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, float, float, float) {
    AddCollectThrow(std::move(data), start, CollectThrowEffect::kFlightTime);
}

void GameSceneEffectManager::AddBringdownCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, int) {
    AddCollectThrow(std::move(data), start, CollectThrowEffect::kPreludeFlightTime);
}

void GameSceneEffectManager::AddSlimeBearCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start) {
    AddCollectThrow(std::move(data), start, CollectThrowEffect::kPreludeFlightTime);
}

void GameSceneEffectManager::AddIceCreamCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start) {
    AddCollectThrow(std::move(data), start, CollectThrowEffect::kPreludeFlightTime);
}

void GameSceneEffectManager::AddLipstickCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, int) {
    AddCollectThrow(std::move(data), start, CollectThrowEffect::kPreludeFlightTime);
}

void GameSceneEffectManager::AddHiddenObjectCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, rt::Vec2) {
    AddCollectThrow(std::move(data), start, CollectThrowEffect::kPreludeFlightTime);
}
