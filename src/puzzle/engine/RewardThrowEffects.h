// Coins flying to the HUD's reward counter. The spin throw flies a turning coin along a curve
// and adds its amount to the level's reward coins when it lands; the plain throw only shows a
// coin and is done from the start.
#pragma once

#include <array>

#include "puzzle/engine/GameSceneEffectBase.h"

namespace rt {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace rt

class RewardThrowSpinEffect : public PooledSceneEffect {
public:
    static constexpr float kContainerScale = 0.75f;
    static constexpr float kFlightTime = 1.1f;
    static constexpr float kDepth = -200.0f;

    /// `destination` is the world position of the HUD's reward counter.
    RewardThrowSpinEffect(rt::Vec3 start, float delay, int amount, rt::Vec3 destination);
    /// After the delay, flies along three points: here, a peak partway across, the counter.
    void Play() override;
    /// The landing: done, and the amount joins the level's reward coins.
    void OnThrowComplete();

    const std::array<rt::Vec3, 3>& path() const { return _vecPath; }

private:
    rt::Handle<rt::SkeletonAnimation> _skeletonSkin;
    std::array<rt::Vec3, 3> _vecPath{};
    rt::Vec3 _v3Start;
    rt::Vec3 _v3Dest;
    float _fScale = 1;
    float _delay;
    int _intAmount;
};

class RewardThrowEffect : public GameSceneEffectBase {
public:
    RewardThrowEffect(rt::Vec3 start, float delay, int amount);
    /// Constructed done; there is nothing to play.
    void Play() override {}

private:
    rt::Handle<rt::SpriteRenderer> _srSkin;
    rt::Vec3 _v3Dest;
    float _fScale = 1;
    float _delay;
    int _intAmount;
};
