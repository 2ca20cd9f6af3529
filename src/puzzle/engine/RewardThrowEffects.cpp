/*
 * Shows coins thrown as a reward. RewardThrowSpinEffect sets up its container in the constructor,
 * flies it along a three-point path on Play, and adds its amount to the reward coins only when the
 * flight completes. RewardThrowEffect just places a coin sprite and counts as done from the start.
 */
#include "puzzle/engine/RewardThrowEffects.h"

#include <climits>

#include "foundation/AnimationPlayer.h"
#include "puzzle/engine/GameState.h"
#include "runtime/Layers.h"
#include "runtime/Random.h"
#include "runtime/Transform.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/tween/Tweens.h"

RewardThrowSpinEffect::RewardThrowSpinEffect(rt::Vec3 start, float delay, int amount, rt::Vec3 destination)
    : _v3Start(start), _v3Dest(destination), _delay(delay), _intAmount(amount) {
    rt::Transform* t = _goContainer->transform();
    t->SetLocalScale({kContainerScale, kContainerScale, kContainerScale});
    // Without a visual the effect still works: the empty container flies, Play skips the
    // animation, and the coins are still added on arrival.
    if (rt::GameObject* visual = TakeVisual("POPUP_COIN")) {
        SetLayerOfTree(visual, rt::Layers::NameToLayer("Default"));
        visual->transform()->SetLocalScale({_fScale, _fScale, _fScale});
        _skeletonSkin = visual->GetComponent<rt::SkeletonAnimation>();
    }
    t->SetPosition(start);
}

void RewardThrowSpinEffect::Play() {
    isDone = false;
    rt::GameObject* go = _goContainer.Get();
    if (!go) return;
    if (rt::SkeletonAnimation* skeleton = _skeletonSkin.Get()) Brimlet::AnimationPlayer::PlaySkeleton(skeleton, "TURN", true);
    rt::Transform* t = go->transform();
    // The flight begins where the container stands now, which may differ from the start given to
    // the constructor. All path points share kDepth, so the coin does not move in depth.
    const rt::Vec3 here = t->position();
    _vecPath[0] = {here.x, here.y, kDepth};
    t->SetPosition(_vecPath[0]);
    const float r = rt::Random::Range(0.4f, 0.6f);
    const int h = rt::Random::Range(200, 300);
    _vecPath[1] = {r * (_v3Dest.x - _v3Start.x), static_cast<float>(h), kDepth};
    _vecPath[2] = {_v3Dest.x, _v3Dest.y, kDepth};
    // The delay holds back the flight only; the turning animation has already been started above.
    rt::Tweens::Path(t, {_vecPath.begin(), _vecPath.end()}, kFlightTime, rt::PathOptions{10, false})
        .SetEase(rt::Ease::InCubic)
        .SetDelay(_delay)
        .OnComplete(Guarded(&RewardThrowSpinEffect::OnThrowComplete));
}

void RewardThrowSpinEffect::OnThrowComplete() {
    isDone = true;
    GameState* state = GameState::Instance();
    int coins = 0;
    // On overflow the total is clamped in the direction of the amount: INT_MAX - 5 plus 10 gives
    // INT_MAX instead of wrapping to a negative count.
    if (__builtin_add_overflow(state->CurrentRewardCoin(), _intAmount, &coins)) coins = _intAmount > 0 ? INT_MAX : INT_MIN;
    state->SetCurrentRewardCoin(coins);
}

RewardThrowEffect::RewardThrowEffect(rt::Vec3 start, float delay, int amount) : _delay(delay), _intAmount(amount) {
    rt::GameObject* go = _goContainer.Get();
    auto* sprite = go->AddComponent<rt::SpriteRenderer>();
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    // When the sprite is not available the renderer stays without a picture, and the object is
    // still placed and scaled.
    if (loader.HasSprite("ICON_COIN")) sprite->sprite = loader.LoadSprite("ICON_COIN");
    _srSkin = sprite;
    go->transform()->SetPosition(start);
    go->transform()->SetLocalScale({_fScale, _fScale, _fScale});
    isDone = true;
}
