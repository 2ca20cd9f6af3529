#include "puzzle/pieces/BlockLayeredBase.h"

#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameBoardObjectParameter.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/Properties.h"
#include "runtime/GameObject.h"

namespace {
constexpr float kOffsetCategoryZ = 500;
}

float AbstractBlockLayeredObject::CalculateZOrder(float value) const {
    return value - kOffsetCategoryZ - static_cast<float>(GameEngineConfig::OFFSET_TYPE_Z * static_cast<int>(type));
}

void BlockLayeredBase::Destroy() {
    if (_bDestroyed) return;
    _bDestroyed = true;
    ReleaseSkin();
}

void BlockLayeredBase::SetParam(const GameBoardObjectParameter* param) {
    if (!param) return;
    health = param->L == -1 ? _property->default_level : param->L;
    color = param->C == -1 ? _property->default_color : param->C;
    direction = param->D == -1 ? _property->default_direction : param->D;
    distance = param->S == -1 ? _property->default_distance : param->S;
}

void BlockLayeredBase::SetSkin() {
    _bIsAnimationControlledBySkeleton = _property->isSkeleton;
    if (rt::GameObject* go = TakeSkin(GetSkinName())) GameBoardDisplayManager::Instance().AddBlockObject(go);
}

void BlockLayeredBase::UpdateMe(float delta) {
    if (_enumGeneralState != E_BlockLayeredState::POPPING) return;
    _fStateTimer -= delta;
    if (_fStateTimer < 0) SetPoppingStateComplete();
}

void BlockLayeredBase::SetPop() {
    if (_enumGeneralState != E_BlockLayeredState::STABLE || health <= 0) return;
    _enumGeneralState = E_BlockLayeredState::POPPING;
    _fStateTimer = IngameSettings::POP_DELAY_TIME();
    --health;
}

void BlockLayeredBase::SetPoppingStateComplete() {
    if (health > 0) {
        _enumGeneralState = E_BlockLayeredState::STABLE;
        return;
    }
    if (block) block->DetachBlockLayered();
    block = nullptr;
    _enumGeneralState = E_BlockLayeredState::READYTODISPOSE;
}

void BlockLayeredBase::SetSoftTerminate() {
    // Taken off without a pop: no report and no new fall of the block.
    if (block) block->_layered = nullptr;
    block = nullptr;
    _enumGeneralState = E_BlockLayeredState::READYTODISPOSE;
}

SpringJailBlockLayered::SpringJailBlockLayered() {
    type = E_BlockLayeredType::SPRINGJAIL;
    _property = &Properties::ROPE_BLOCKLAYERED();
    health = 3;
}

SlimeBlockLayered::SlimeBlockLayered() {
    type = E_BlockLayeredType::SLIME;
    _property = &Properties::SLIME_BLOCKLAYERED();
}

IceBlockLayered::IceBlockLayered() {
    type = E_BlockLayeredType::ICE;
    _property = &Properties::ICE_BLOCKLAYERED();
    health = 3;
}
