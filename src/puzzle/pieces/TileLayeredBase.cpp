/*
 * Runs a layer through its life: parameters, skin, hits and removal. A hit starts the pop
 * animation and a timer, and takes one level; UpdateMe counts the timer down and then either
 * returns the layer to its idle or frees it from its tile. SetParam belongs before SetSkin,
 * because SetSkin already plays the idle and grass builds that name from health.
 */
#include "puzzle/pieces/TileLayeredBase.h"

#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameBoardObjectParameter.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/Properties.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "runtime/GameObject.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "sound/GameSoundManager.h"

float AbstractTileLayeredObject::CalculateZOrder(float value) const {
    // The category offset comes on top of the type step, which sets a layer lower in z than a tile
    // with the same value and type number.
    return value - GameEngineConfig::OFFSET_CATEGORY_Z - static_cast<float>(GameEngineConfig::OFFSET_TYPE_Z * static_cast<int>(type));
}

void TileLayeredBase::Destroy() {
    if (_bDestroyed) return;
    _bDestroyed = true;
    ReleaseSkin();
}

// A field of -1 stands for the record's default: L = -1 gives default_level, L = 3 gives health 3.
// Without parameters the fields stay as they are.
void TileLayeredBase::SetParam(const GameBoardObjectParameter* param) {
    if (!param) return;
    health = param->L == -1 ? _property->default_level : param->L;
    color = param->C == -1 ? _property->default_color : param->C;
    direction = param->D == -1 ? _property->default_direction : param->D;
    distance = param->S == -1 ? _property->default_distance : param->S;
}

void TileLayeredBase::SetSkin() {
    _bIsAnimationControlledBySkeleton = _property->isSkeleton;
    if (rt::GameObject* go = TakeSkin(GetSkinName())) {
        GameBoardDisplayManager::Instance().AddTileObject(go);
        _skeletonSkin = go->GetComponent<rt::SkeletonAnimation>();
        if (rt::SkeletonAnimation* skeleton = _skeletonSkin.Get())
            _skeletonToken = skeleton->completed.Subscribe([this](const rt::SkeletonAnimation::TrackEntry&) {
                // The end of an idle arrives here too; without this test it would start the idle
                // again and again.
                if (!_bStateAnimationPlaying) return;
                _bStateAnimationPlaying = false;
                // After a make animation the idle follows. A layer still popping, or ready to be
                // disposed of, gets none.
                if (_enumGeneralState == E_TileLayeredState::STABLE) PlayIdleAnimation();
            });
    }
    PlayIdleAnimation();
}

void TileLayeredBase::UpdateMe(float delta) {
    if (_enumGeneralState != E_TileLayeredState::POPPING) return;
    _fStateTimer -= delta;
    // The test is strict: a timer at exactly 0 waits for one more step.
    if (_fStateTimer < 0) SetPoppingStateComplete();
}

// False means that nothing was started. Callers rely on this for _bStateAnimationPlaying, since no
// completed event would come to clear the flag.
bool TileLayeredBase::PlaySkeletonOnce(const std::string& name) {
    _strShownAnimation = name;
    rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
    if (!skeleton || !skeleton->FindAnimation(name)) return false;
    skeleton->SetEnabled(true);
    return skeleton->SetAnimation(0, name, false);
}

void TileLayeredBase::PlayIdleAnimation() {
    rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
    if (!skeleton) return;
    skeleton->SetEnabled(true);
    const std::string name = GetIdleAnimationForSkeleton();
    _strShownAnimation = name;
    if (skeleton->FindAnimation(name)) skeleton->SetAnimation(0, name, false);
    if (_property->isStaticIdle) {
        skeleton->UpdateAndDraw(GameEngineConfig::SKELETON_FIXED_STEP);
        skeleton->SetEnabled(false);
    }
}

void TileLayeredBase::PlayMakeAnimation() {
    if (PlaySkeletonOnce(_property->animation_prefix + _property->animation_make)) _bStateAnimationPlaying = true;
}

void TileLayeredBase::PlayMakeSound() {
    if (_property->SFX_MAKE != E_SoundType::NONE) GameSoundManager::Instance().PlaySFX(_property->SFX_MAKE, 0);
}

void TileLayeredBase::PlayPopSound() {
    if (_property->SFX_POP != E_SoundType::NONE) GameSoundManager::Instance().PlaySFX(_property->SFX_POP, 0);
}

void TileLayeredBase::SetStableState() {
    _enumGeneralState = E_TileLayeredState::STABLE;
    PlayIdleAnimation();
}

void TileLayeredBase::SetPoppingState() {
    _enumGeneralState = E_TileLayeredState::POPPING;
    _fStateTimer = IngameSettings::POP_DELAY_TIME();
    _bStateAnimationPlaying = PlaySkeletonOnce(GetPopAnimationNameFroSkeleton());
    PlayPopSound();
    // One level goes at the start of the pop, not at its end, so health already shows what is left
    // while the state is POPPING.
    --health;
}

void TileLayeredBase::SetPop() {
    if (_enumGeneralState != E_TileLayeredState::POPPING && health > 0) SetPoppingState();
}

// Health 2 before the hit leaves 1 here and the layer turns stable again; health 1 leaves 0 and it
// is removed.
void TileLayeredBase::SetPoppingStateComplete() {
    if (health > 0) {
        SetStableState();
        return;
    }
    // The tile lets go first, while the layer still knows it; after DetachFromTile there would be
    // no tile to tell.
    if (tile) tile->DetachTileLayered();
    DetachFromTile();
    _enumGeneralState = E_TileLayeredState::READYTODISPOSE;
}

GrassTileLayered::GrassTileLayered() {
    type = E_TileLayeredType::GRASS;
    // Grass takes its names, sounds and defaults from the SAND_TILELAYERED record.
    _property = &Properties::SAND_TILELAYERED();
}

void GrassTileLayered::SetPoppingState() {
    TileLayeredBase::SetPoppingState();
    // Added on each pop, not just on the one that uses up the layer.
    GameEffectManager::Instance().AddHiddenTilePopEffect(_fx, _fy);
}

std::string GrassTileLayered::GetPopAnimationName() const {
    return _property->animation_prefix + _property->animation_pop + "_" + std::to_string(health);
}

std::string GrassTileLayered::GetIdleAnimationName() const {
    return _property->animation_idle + "_" + std::to_string(health);
}

std::string GrassTileLayered::GetIdleAnimationForSkeleton() const {
    // Health has dropped before the idle returns, so grass hit at level 3 comes back with the
    // ending "_2".
    return _property->animation_prefix + _property->animation_idle + "_" + std::to_string(health);
}

CarpetTileLayered::CarpetTileLayered() {
    type = E_TileLayeredType::CARPET;
    _property = &Properties::CARPET_TILELAYERED();
}
