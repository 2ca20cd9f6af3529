/*
 * Runs the layer a block can carry: one pop at a time takes a level off it, and the last one takes
 * it off the block. SetPop starts a cycle that UpdateMe counts down, after which the layer either
 * rests again at its lower level or has the block detach it. The timer decides when the cycle
 * ends, while the skeleton's completion event decides when the idle pose returns if the animation
 * runs longer. Derived kinds choose the property record in their constructors, which SetParam and
 * SetSkin read, and build animation names from the current health, so health must be set before
 * the skin.
 */
#include "puzzle/pieces/BlockLayeredBase.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameBoardObjectParameter.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/Properties.h"
#include "puzzle/skills/GameEffectManager.h"
#include "runtime/GameObject.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "sound/GameSoundManager.h"

namespace {
// Block layers keep their own pop cycle, shorter than the tuned one of tile layers.
constexpr float kPopTime = 0.3f;

// Level 3 of "pop" becomes "pop_3", so the skeleton needs one animation per level for these names
// to be found.
std::string WithLevel(const std::string& name, int health) { return name + "_" + std::to_string(health); }
}  // namespace

// The numeric value of the type enters the depth, so renumbering the enum changes how layers
// stack.
float AbstractBlockLayeredObject::CalculateZOrder(float value) const {
    return value - GameEngineConfig::OFFSET_CATEGORY_Z - static_cast<float>(GameEngineConfig::OFFSET_TYPE_Z * static_cast<int>(type));
}

// The flag is set before the skin is released, so a repeated or nested call does nothing.
void BlockLayeredBase::Destroy() {
    if (_bDestroyed) return;
    _bDestroyed = true;
    ReleaseSkin();
}

// A value of -1 means the kind's default: L = 2 with C = -1 gives health 2 and the default color.
// Without a parameter the constructor's values stay.
void BlockLayeredBase::SetParam(const GameBoardObjectParameter* param) {
    if (!param) return;
    health = param->L == -1 ? _property->default_level : param->L;
    color = param->C == -1 ? _property->default_color : param->C;
    direction = param->D == -1 ? _property->default_direction : param->D;
    distance = param->S == -1 ? _property->default_distance : param->S;
}

void BlockLayeredBase::SetSkin() {
    _bIsAnimationControlledBySkeleton = _property->isSkeleton;
    if (rt::GameObject* go = TakeSkin(GetSkinName())) {
        GameBoardDisplayManager::Instance().AddBlockObject(go);
        _skeletonSkin = go->GetComponent<rt::SkeletonAnimation>();
        // The callback captures this, so the subscription held by the token must not outlive the
        // layer.
        if (rt::SkeletonAnimation* skeleton = _skeletonSkin.Get())
            _skeletonToken = skeleton->completed.Subscribe(
                [this](const rt::SkeletonAnimation::TrackEntry&) { OnAnimationCompleteForSkeleton(); });
    }
    PlayIdleAnimation();
}

void BlockLayeredBase::UpdateMe(float delta) {
    if (_enumGeneralState == E_BlockLayeredState::POPPING) UpdatePoppingState(delta);
}

// The state changes before the drop check, so whatever the check asks of the layer already sees it
// at rest.
void BlockLayeredBase::SetStableState() {
    _enumGeneralState = E_BlockLayeredState::STABLE;
    if (block) block->CheckDrop();
}

void BlockLayeredBase::SetPoppingState() {
    _enumGeneralState = E_BlockLayeredState::POPPING;
    _fStateTimer = kPopTime;
    PlayPopAnimation();
    PlayPopSound();
    // Health falls last because the pop animation's name and effects use the level being broken: a
    // layer at 3 plays "_3", then rests as "_2".
    --health;
}

void BlockLayeredBase::UpdatePoppingState(float delta) {
    _fStateTimer -= delta;
    // The test is strict, so a timer landing exactly on zero waits one more step.
    if (_fStateTimer < 0) SetPoppingStateComplete();
}

void BlockLayeredBase::SetPoppingStateComplete() {
    if (health > 0) {
        // A pop that outlasts the cycle ends with its own completion, which plays the idle.
        SetStableState();
        if (!_bStateAnimationPlaying) PlayIdleAnimation();
        return;
    }
    // The link is cut and the state set before the block is told, so a call coming back into this
    // layer during the detach finds no block to act on.
    BlockBase* owner = block;
    block = nullptr;
    _enumGeneralState = E_BlockLayeredState::READYTODISPOSE;
    // The block reports the removal and re-checks its fall once the layer is off.
    if (owner) owner->DetachBlockLayered();
}

void BlockLayeredBase::SetPop() {
    // Hits during a running cycle are dropped, not queued: two pops within 0.3 seconds cost one
    // level.
    if (_enumGeneralState == E_BlockLayeredState::POPPING || health <= 0) return;
    SetPoppingState();
    PlayExternalPopAnimation();
}

void BlockLayeredBase::SetSoftTerminate() {
    BlockBase* owner = block;
    block = nullptr;
    _enumGeneralState = E_BlockLayeredState::READYTODISPOSE;
    // A block that already carries another layer, or none, must not lose it or report a removal on
    // this layer's behalf.
    if (!owner || owner->_layered != this) return;
    // The removal still counts for the targets, but the block is leaving its cell, so it must
    // not start a fall of its own here.
    if (owner->boardcell) owner->boardcell->board()->OnBlockLayeredRemoved(owner->boardcell, this);
    owner->_layered = nullptr;
}

void BlockLayeredBase::SetInvincibleState() {
    _enumGeneralState = E_BlockLayeredState::INVINCIBLE;
    _fStateTimer = IngameSettings::INVINCIBLE_TIME();
}

void BlockLayeredBase::UpdateInvincibleState(float delta) {
    _fStateTimer -= delta;
    if (_fStateTimer < 0) SetInvincibleStateComplete();
}

void BlockLayeredBase::OnAnimationCompleteForSkeleton() {
    // The pop sets this flag and the looping idle does not, so the end of each idle loop stops
    // here.
    if (!_bStateAnimationPlaying) return;
    _bStateAnimationPlaying = false;
    // A 0.2 second pop animation ends while still POPPING, and the timer plays the idle at 0.3. A
    // 0.5 second one outlasts the timer, so the idle starts here, and the drop check is repeated
    // because the earlier one ran with the flag still set.
    if (_enumGeneralState != E_BlockLayeredState::STABLE) return;
    PlayIdleAnimation();
    if (block) block->CheckDrop();
}

void BlockLayeredBase::PlayPopAnimation() { PlayPopAnimationForSkeleton(); }

void BlockLayeredBase::PlayPopAnimationForSkeleton() {
    rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
    // Without a skeleton the pop still completes, since the timer alone ends it.
    if (!skeleton) return;
    const std::string name = GetPopAnimationNameFroSkeleton();
    _strShownAnimation = name;
    if (skeleton->FindAnimation(name)) {
        // A static idle leaves the component switched off, so it must be enabled or the pop would
        // not move.
        skeleton->SetEnabled(true);
        skeleton->SetAnimation(0, name, false);
        _bStateAnimationPlaying = true;
    } else {
        // Without the animation the layer is gone from sight at once and may be disposed.
        visible(false);
        _bStateAnimationPlaying = false;
    }
}

void BlockLayeredBase::PlayIdleAnimation() { PlayIdelAnimationForSkeleton(); }

void BlockLayeredBase::PlayIdelAnimationForSkeleton() {
    rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
    if (!skeleton) return;
    const std::string name = GetIdleAnimationNameFroSkeleton();
    _strShownAnimation = name;
    skeleton->SetEnabled(true);
    if (skeleton->FindAnimation(name)) skeleton->SetAnimation(0, name, true);
    // A resting layer shows a still pose and costs nothing per frame.
    if (_property->isStaticIdle) {
        // One manual step draws the new idle pose before the component is disabled; disabling
        // first would leave the last frame of the previous animation on show.
        skeleton->UpdateAndDraw(GameEngineConfig::SKELETON_FIXED_STEP);
        skeleton->SetEnabled(false);
    }
}

void BlockLayeredBase::PlayBounceAnimation() {
    // A bounce must not cut off a running pop, whose completion brings the idle back.
    if (_bStateAnimationPlaying) return;
    PlayBounceAnimationForSkeleton();
}

void BlockLayeredBase::PlayBounceAnimationForSkeleton() {
    rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
    // At health 0 the layer is on its way out and has no level left to show.
    if (!skeleton || health < 1) return;
    const std::string name = GetBounceAnimationNameFroSkeleton();
    _strShownAnimation = name;
    skeleton->SetEnabled(true);
    if (skeleton->FindAnimation(name)) skeleton->SetAnimation(0, name, false);
}

void BlockLayeredBase::PlayPopSound() {
    if (_property->SFX_POP != E_SoundType::NONE) GameSoundManager::Instance().PlaySFX(_property->SFX_POP, 0);
}

SpringJailBlockLayered::SpringJailBlockLayered() {
    type = E_BlockLayeredType::SPRINGJAIL;
    _property = &Properties::ROPE_BLOCKLAYERED();
    health = 3;
}

void SpringJailBlockLayered::PlayPopAnimation() {
    BlockLayeredBase::PlayPopAnimation();
    GameEffectManager::Instance().AddRopeLayeredPopEffect(_fx, _fy);
}

std::string SpringJailBlockLayered::GetPopAnimationName() const { return WithLevel(_property->animation_pop, health); }
std::string SpringJailBlockLayered::GetPopAnimationNameFroSkeleton() const {
    return WithLevel(_property->animation_prefix + _property->animation_pop, health);
}
std::string SpringJailBlockLayered::GetIdleAnimationName() const { return WithLevel(_property->animation_idle, health); }
std::string SpringJailBlockLayered::GetIdleAnimationNameFroSkeleton() const {
    return WithLevel(_property->animation_prefix + _property->animation_idle, health);
}

// Health is not set here, so the inherited starting value holds until SetParam replaces it.
SlimeBlockLayered::SlimeBlockLayered() {
    type = E_BlockLayeredType::SLIME;
    _property = &Properties::SLIME_BLOCKLAYERED();
}

void SlimeBlockLayered::PlayPopAnimation() {
    BlockLayeredBase::PlayPopAnimation();
    // Runs before the level is taken off, so the effect receives the level being broken, 2 for a
    // hit on a layer at 2.
    GameEffectManager::Instance().AddJellyPopEffect(_fx, _fy, health);
}

std::string SlimeBlockLayered::GetPopAnimationName() const { return WithLevel(_property->animation_pop, health); }
std::string SlimeBlockLayered::GetPopAnimationNameFroSkeleton() const {
    return WithLevel(_property->animation_prefix + _property->animation_pop, health);
}
std::string SlimeBlockLayered::GetIdleAnimationName() const { return WithLevel(_property->animation_idle, health); }
std::string SlimeBlockLayered::GetIdleAnimationNameFroSkeleton() const {
    return WithLevel(_property->animation_prefix + _property->animation_idle, health);
}

IceBlockLayered::IceBlockLayered() {
    type = E_BlockLayeredType::ICE;
    _property = &Properties::ICE_BLOCKLAYERED();
    health = 3;
}

std::string IceBlockLayered::GetPopAnimationName() const { return WithLevel(_property->animation_pop, health); }
std::string IceBlockLayered::GetPopAnimationNameFroSkeleton() const {
    return WithLevel(_property->animation_prefix + _property->animation_pop, health);
}
std::string IceBlockLayered::GetIdleAnimationName() const { return WithLevel(_property->animation_idle, health); }
std::string IceBlockLayered::GetIdleAnimationNameFroSkeleton() const {
    return WithLevel(_property->animation_prefix + _property->animation_idle, health);
}
// The name starts with the literal "ICE" instead of the record's prefix, so a changed
// animation_prefix does not reach the bounce.
std::string IceBlockLayered::GetBounceAnimationNameFroSkeleton() const {
    return WithLevel("ICE" + _property->animation_bounce, health);
}

// SetPop calls this after health has dropped, unlike the rope and slime effects, which start with
// the pop animation.
void IceBlockLayered::PlayExternalPopAnimation() { GameEffectManager::Instance().AddIcePopEffect(_fx, _fy); }
