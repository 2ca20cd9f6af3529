/*
 * Defines how the single effects look, sound and end. Countdown and shown effects end when _fTimer
 * runs out, animated ones when their animator state ends, and the plane's take-off when its
 * skeleton animation completes; each way sets isDone. Constructors hand a pool name, seconds and
 * sounds to one of these kinds, and effects with needs of their own override Init, Play or
 * Destroy.
 */
#include "puzzle/skills/GameEffects.h"

#include "puzzle/engine/IngameObjectPoolManager.h"
#include "runtime/Transform.h"
#include "runtime/particles/ParticleSystem.h"
#include "sound/GameSoundManager.h"
#include "sound/SoundEnums.h"

namespace {

void PlaySounds(const std::vector<E_SoundType>& sounds) {
    for (E_SoundType sound : sounds) GameSoundManager::Instance().PlaySFX(sound, 0);
}

void Show(rt::GameObject* visual) {
    if (visual) visual->SetActive(true);
}

}  // namespace

// ---- the three kinds of ending ----------------------------------------------------------------

void GameEffectCountdown::Play() {
    _fTimer = _look.seconds;
    PlaySounds(_look.sounds);
}

void GameEffectCountdown::UpdateMe(float delta_) {
    _fTimer -= delta_;
    if (_fTimer <= 0) OnEffectComplete();
}

void GameEffectCountdown::OnEffectComplete() {
    isDone = true;
    if (rt::GameObject* visual = _goSkin.Get()) visual->SetActive(false);
}

void GameEffectShown::Play() {
    // Unlike a plain countdown, this kind switches the visual on itself.
    Show(_goSkin.Get());
    _fTimer = _look.seconds;
    PlaySounds(_look.sounds);
}

void GameEffectAnimated::Play() {
    PlaySounds(_look.sounds);
    // The guarded callback holds only a weak pointer, so an animation that ends after the effect
    // is gone does nothing. When the state cannot be played, isDone is already set on return from
    // Play.
    PlayAnimatorState(_goSkin.Get(), _strState, Guarded<GameEffectAnimated>([](GameEffectAnimated& self) { self.isDone = true; }),
                      _fSpeed);
}

// ---- members ----------------------------------------------------------------------------------

std::string NormalPopEffect::PoolName(int color_) {
    static const char* const kNames[] = {"REDPOP", "YELLOWPOP", "GREENPOP", "PURPLEPOP", "BLUEPOP", "PINKPOP"};
    // Colours count from 1 and the array from 0: color_ 3 reads entry 2, GREENPOP. Outside 1 to 6
    // the array is not read.
    return color_ >= 1 && color_ <= 6 ? kNames[color_ - 1] : "";
}

NormalPopEffect::NormalPopEffect(int color_) : GameEffectCountdown({PoolName(color_), false, 1, {}}), _strSkeletonName(_look.pool) {}

void NormalPopEffect::Play() {
    GameEffectCountdown::Play();
    // A colour without a pop visual shows nothing but still runs its second.
    rt::GameObject* visual = _goSkin.Get();
    if (rt::ParticleSystem* particles = visual ? visual->GetComponent<rt::ParticleSystem>() : nullptr) particles->Play();
}

VerticalEffect::VerticalEffect()
    : GameEffectAnimated({"LINEEFFECT", false, 0, {E_SoundType::BLOCK_LINE_POP, E_SoundType::BLOCK_MATCH_THREE}},
                         "LINEEFFECT_VERT", 0.7f) {}

HorizontalEffect::HorizontalEffect()
    : GameEffectAnimated({"LINEEFFECT", false, 0, {E_SoundType::BLOCK_LINE_POP, E_SoundType::BLOCK_MATCH_THREE}},
                         "LINEEFFECT_HORI", 1) {}

void PlaneTakeOffEffect::Init(rt::Vec2 pos_) {
    GameEffectBase::Init(pos_);
    rt::GameObject* visual = TakeVisual("WILD_SPINE");
    _skeletonSkin = visual ? visual->GetComponent<rt::SkeletonAnimation>() : nullptr;
    SetDisplayLayer();
}

void PlaneTakeOffEffect::Play() {
    PlaySounds({E_SoundType::BLOCK_PLANE_LAUNCH, E_SoundType::BLOCK_MATCH_THREE});
    rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
    const std::string name = AnimationName();
    // Without the skeleton or the named animation no completion would come, so the effect ends
    // here.
    if (!skeleton || !skeleton->FindAnimation(name)) {
        isDone = true;
        return;
    }
    skeleton->SetEnabled(true);
    // Subscribed before the animation is set, so its completion cannot be missed.
    _completeToken = skeleton->completed.Subscribe(
        [done = Guarded<PlaneTakeOffEffect>([](PlaneTakeOffEffect& self) { self.isDone = true; })](
            const rt::SkeletonAnimation::TrackEntry&) { done(); });
    skeleton->SetAnimation(0, name, false);
}

void PlaneTakeOffEffect::Unsubscribe() {
    if (rt::SkeletonAnimation* skeleton = _skeletonSkin.Get()) skeleton->completed.Unsubscribe(_completeToken);
    _completeToken = {};
    _skeletonSkin = {};
}

void PlaneTakeOffEffect::Destroy() {
    // The skeleton belongs to a pooled visual, so the subscription is removed before the base
    // gives the visual back; otherwise it would still hang on the skeleton at its next use.
    Unsubscribe();
    GameEffectBase::Destroy();
}

void WildWildBGEffect::Init(rt::Vec2 pos_) {
    GameEffectBase::Init(pos_);
    // Both visuals are held in members of this class and not in the base's item and skin, so
    // Destroy here must give them back itself.
    auto take = [this](const char* name, std::shared_ptr<Brimlet::PoolItemContainer>& item, rt::Handle<rt::GameObject>& skin,
                       float depth) {
        item = IngameObjectPoolManager::Instance()->GetItem(name);
        rt::GameObject* visual = item ? item->GetItem() : nullptr;
        skin = visual;
        if (!visual) return;
        rt::Transform* t = visual->transform();
        // Read before the visual is reparented. The depth comes off its own z: from z 0, the back
        // goes to −900 and the point to −1000.
        rt::Vec3 p = t->localPosition();
        t->SetParent(_goContainer->transform(), false);
        t->SetLocalPosition({p.x, p.y, p.z - depth});
    };
    _strPoolName = "WILDWILDBACK";
    take("WILDWILDBACK", _poolItemBack, _goSkinBack, 900);
    take("WILDWILDPOINT", _poolItemPoint, _goSkinPoint, 1000);
    SetDisplayLayer();
}

void WildWildBGEffect::Play() {
    Show(_goSkinBack.Get());
    Show(_goSkinPoint.Get());
    _fTimer = 5;
}

void WildWildBGEffect::OnEffectComplete() {
    isDone = true;
    if (rt::GameObject* back = _goSkinBack.Get()) back->SetActive(false);
    if (rt::GameObject* point = _goSkinPoint.Get()) point->SetActive(false);
}

void WildWildBGEffect::Destroy() {
    auto give = [](std::shared_ptr<Brimlet::PoolItemContainer>& item, rt::Handle<rt::GameObject>& skin) {
        std::shared_ptr<Brimlet::PoolItemContainer> held = std::move(item);
        item.reset();
        skin = {};
        if (held && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(held);
    };
    give(_poolItemBack, _goSkinBack);
    give(_poolItemPoint, _goSkinPoint);
    GameEffectBase::Destroy();
}

// Health 3 gives JELLYPOP_2 here and 11 in SoundOf; health 7 gives JELLYPOP_1 but no sound, as
// SoundOf answers −1.
std::string JellyPopEffect::PoolName(int health_) {
    if (health_ <= 2) return "JELLYPOP_3";
    if (health_ <= 4) return "JELLYPOP_2";
    return "JELLYPOP_1";
}

// The numbers are cast to E_SFX, so they must keep step with that enum's values.
int JellyPopEffect::SoundOf(int health_) {
    if (health_ <= 2) return 10;
    if (health_ <= 4) return 11;
    if (health_ == 5) return 12;
    if (health_ == 6) return 13;
    return -1;
}

JellyPopEffect::JellyPopEffect(int health_) : GameEffectCountdown({PoolName(health_), false, 1.5f, {}}), _nHealth(health_) {}

void JellyPopEffect::Init(rt::Vec2 pos_) {
    GameEffectCountdown::Init(pos_);
    // Played here because _look.sounds is empty for this effect, so Play adds no second sound.
    if (int sound = SoundOf(_nHealth); sound >= 0) GameSoundManager::Instance().PlaySFX(static_cast<Brimlet::E_SFX>(sound));
}

// Health 3 and up shows the chain visual, 2 and below the wood one.
WoodBoxPopEffect::WoodBoxPopEffect(int health_)
    : GameEffectShown({health_ > 2 ? "WOODBOX_CHAINPOP" : "WOODBOX_WOODPOP", false, 1, {E_SoundType::OBSTACLE_WOODBOX_POP}}),
      _bChainPop(health_ > 2) {}

void BombEffect::SetScale(float scale_) {
    // Does nothing until a visual has been taken, so it must follow Init.
    if (rt::GameObject* visual = _goSkin.Get()) visual->transform()->SetLocalScale({scale_, scale_, scale_});
}
