/*
 * Builds the picture of each collect throw and sets up the tweens that carry it to the HUD icon.
 * The constructors fix the start, the destination and the scales; Play then starts the tweens. The
 * x tween alone carries the completion callback, which marks the effect done and lowers the shown
 * count through the shared CollectData, so no other tween should outlast it. The skeletal classes
 * differ in the prelude data they hand to PreludeCollectThrowEffect, and the gold bar adds a sound
 * on Play.
 */
#include "puzzle/engine/CollectThrowEffect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/AnimationPlayer.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "runtime/Transform.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/tween/Tweens.h"
#include "sound/GameSoundManager.h"

namespace {

constexpr float kTurnBackTime = 0.2f;

/// The world position of the target's HUD icon; a target without one (no HUD) lands where it
/// started.
rt::Vec3 Destination(const CollectData* data, rt::Vec3 start) {
    if (data) {
        if (rt::GameObject* icon = data->targetUI.Get()) return icon->transform()->position();
    }
    return start;
}

// Writes through setCurrentcount so that listeners of VALUE_CHANGED hear of the landing;
// currentRealCount is left alone. A throw without a target changes nothing.
void Land(CollectData* data) {
    if (data) data->setCurrentcount(data->currentcount() - 1);
}

rt::Vec3 Flat(float scale) { return {scale, scale, 0}; }

}  // namespace

CollectThrowEffect::CollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, float rotation, float startscale,
                                       float finishscale)
    : _data(std::move(data)), _fScale(GameEngineConfig::TEST_SCALE * finishscale) {
    rt::GameObject* go = _goContainer.Get();
    auto* sprite = go->AddComponent<rt::SpriteRenderer>();
    if (_data) sprite->sprite = _data->GetTargetIcon();
    _srSkin = sprite;
    rt::Transform* t = go->transform();
    t->SetPosition({start.x, start.y, 0});
    t->SetLocalScale(Flat(startscale));
    t->SetLocalEulerAngles({0, 0, rotation});
    // Read once here: an icon that moves after construction is not followed.
    _v3Dest = Destination(_data.get(), start);
}

void CollectThrowEffect::Play() {
    isDone = false;
    rt::GameObject* go = _goContainer.Get();
    if (!go) return;
    rt::Transform* t = go->transform();
    rt::Tweens::LocalRotate(t, {0, 0, 0}, kTurnBackTime);
    // x leans back first and y holds before it shoots, so the two draw a curve.
    rt::Tweens::MoveX(t, _v3Dest.x, 1.0f).SetEase(rt::Ease::InBack).OnComplete(Guarded(&CollectThrowEffect::OnThrowComplete));
    // Takes the same second as x, so y has arrived when x reports the landing.
    rt::Tweens::MoveY(t, _v3Dest.y, 1.0f).SetEase(rt::Ease::InExpo);
    // The 0.2 s of delay and 0.8 s of tween end together with the one-second move.
    rt::Tweens::Scale(t, Flat(_fScale), 0.8f).SetEase(rt::Ease::InExpo).SetDelay(0.2f);
}

void CollectThrowEffect::OnThrowComplete() {
    isDone = true;
    Land(_data.get());
}

PreludeCollectThrowEffect::PreludeCollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, CollectThrowPrelude prelude)
    : _data(std::move(data)), _prelude(std::move(prelude)) {
    // Without a visual the skeleton handle stays empty and Play skips the animation.
    if (rt::GameObject* visual = TakeVisual(_prelude.visual)) _skeletonSkin = visual->GetComponent<rt::SkeletonAnimation>();
    rt::Transform* t = _goContainer->transform();
    t->SetLocalScale(Flat(GameEngineConfig::TEST_SCALE));
    _v3Start = {start.x + _prelude.offset.x, start.y + _prelude.offset.y, 0};
    t->SetPosition(_v3Start);
    // Uses the start without the prelude's offset, so a throw with no HUD icon flies back to the
    // unshifted position.
    _v3Dest = Destination(_data.get(), start);
}

void PreludeCollectThrowEffect::Play() {
    isDone = false;
    rt::GameObject* go = _goContainer.Get();
    if (!go) return;
    if (rt::SkeletonAnimation* skeleton = _skeletonSkin.Get()) Brimlet::AnimationPlayer::PlaySkeleton(skeleton, _prelude.goal);
    rt::Transform* t = go->transform();
    // A bring-down piece has popScale 0 and gets neither of these tweens.
    if (_prelude.popScale > 0) {
        rt::Tweens::LocalRotate(t, {0, 0, 0}, kTurnBackTime);
        rt::Tweens::Scale(t, Flat(_prelude.popScale), kTurnBackTime).SetEase(rt::Ease::OutBack);
    }
    // The rise is made first, so the delayed y flight starts where the rise ended.
    rt::Tweens::MoveY(t, _v3Start.y + kRise, _prelude.riseTime).SetEase(rt::Ease::OutExpo);
    // With 0.6 s of delay and 1 s of flight, the landing comes 1.6 s after Play.
    rt::Tweens::MoveX(t, _v3Dest.x, kFlightTime)
        .SetEase(rt::Ease::InBack)
        .SetDelay(kFlightDelay)
        .OnComplete(Guarded(&PreludeCollectThrowEffect::OnThrowComplete));
    rt::Tweens::MoveY(t, _v3Dest.y, kFlightTime).SetEase(rt::Ease::InExpo).SetDelay(kFlightDelay);
    // finalScale is used as it stands, without TEST_SCALE; HiddenFinalScale has already worked
    // that factor in.
    rt::Tweens::Scale(t, Flat(_prelude.finalScale), kFlightTime).SetEase(rt::Ease::InExpo).SetDelay(kFlightDelay);
}

void PreludeCollectThrowEffect::OnThrowComplete() {
    isDone = true;
    Land(_data.get());
}

std::string BringdownCollectThrowEffect::ColorName(int color) {
    static constexpr std::array<const char*, 6> kWords = {"_RED", "_YELLOW", "_GREEN", "_MAGENTA", "_NAVY", "_BLUE"};
    std::string name = "BRINGDOWN";
    // Colour 1 takes entry 0 and gives "BRINGDOWN_RED"; 0 or 7 is outside the table and adds
    // nothing.
    if (color >= 1 && color <= static_cast<int>(kWords.size())) name += kWords[static_cast<std::size_t>(color - 1)];
    return name;
}

BringdownCollectThrowEffect::BringdownCollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, int color)
    : PreludeCollectThrowEffect(std::move(data), start, {"BRINGDOWN", ColorName(color) + "GOAL", 0, 0.4f, 0.2f, {}}),
      _intColor(color),
      _strColor(ColorName(color)) {}

namespace {

/// The gold bar's final scale: the icon's scale over its smaller side, a side below one cell
/// counting as one so a bad size cannot divide by zero.
float HiddenFinalScale(int sizeX, int sizeY) {
    // A bar of 2 × 4 cells ends at half of TEST_SCALE.
    return GameEngineConfig::TEST_SCALE / static_cast<float>(std::max(1, std::min(sizeX, sizeY)));
}

// Rounds to whole cells, 1.6 to 2. The clamp keeps the result within int, and NaN or infinity
// becomes 0.
int Side(float v) { return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, -1.0e6f, 1.0e6f))) : 0; }

std::string HiddenPop(int sizeX, int sizeY) { return "HIDDENPOP_" + std::to_string(sizeX) + "X" + std::to_string(sizeY); }

}  // namespace

// The sizes are rounded anew for the base's arguments because the base is built before _sizeX and
// _sizeY have values.
HiddenObjectThrowEffect::HiddenObjectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, rt::Vec2 size)
    : PreludeCollectThrowEffect(std::move(data), start,
                                {"HIDDEN", HiddenPop(Side(size.x), Side(size.y)), 1.2f, 0.6f,
                                 HiddenFinalScale(Side(size.x), Side(size.y)), {}}),
      _sizeX(Side(size.x)),
      _sizeY(Side(size.y)),
      _fScale(HiddenFinalScale(_sizeX, _sizeY)) {}

void HiddenObjectThrowEffect::Play() {
    PreludeCollectThrowEffect::Play();
    // Plays even when the base found no container and returned early.
    GameSoundManager::Instance().PlaySFX(E_SoundType::OBSTACLE_HIDDEN_COLLECT, 0);
}

IceCreamCollectThrowEffect::IceCreamCollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start)
    : PreludeCollectThrowEffect(std::move(data), start, {"TRUCK", "TRUCKGOAL", 1.2f, 0.6f, 0.5f, {}}) {}

// Health 0 to 3 runs along the upper row from x 60 to -60, and 4 to 6 along the lower row from 48
// to -48; health 5 gives {0, -35}.
rt::Vec2 LipstickThrowEffect::StartOffset(int health) {
    static constexpr std::array<rt::Vec2, 7> kOffsets = {
        rt::Vec2{60, 25}, rt::Vec2{20, 25}, rt::Vec2{-20, 25}, rt::Vec2{-60, 25}, rt::Vec2{48, -35}, rt::Vec2{0, -35}, rt::Vec2{-48, -35}};
    if (health < 0 || health >= static_cast<int>(kOffsets.size())) return {};
    return kOffsets[static_cast<std::size_t>(health)];
}

LipstickThrowEffect::LipstickThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, int health)
    : PreludeCollectThrowEffect(std::move(data), start, {"BIGPLATE", "GOAL", 1.2f, 0.6f, 0.5f, StartOffset(health)}) {}

SlimeBearCollectThrowEffect::SlimeBearCollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start)
    : PreludeCollectThrowEffect(std::move(data), start, {"JELLY", "JELLYGOAL", 1.1f, 0.6f, 0.5f, {}}) {}
