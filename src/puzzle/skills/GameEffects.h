// The board effects: pop bursts of pieces and obstacles, flashes of line pieces and bombs, the
// boomerang's take-off and landing, the merge flash of a new special piece and the rainbow
// effects. Each shows pooled visuals in the inner or outer effect layer and ends on a countdown
// or when its animation completes.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/skills/GameEffectBase.h"
#include "runtime/Event.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "sound/E_SoundType.h"

/// How a member looks and sounds: its visual, its layer, its length and its sounds on play.
struct GameEffectLook {
    std::string pool;
    bool inner = false;
    float seconds = 1;
    std::vector<E_SoundType> sounds;
};

/// A member shown from its look: the visual taken and hung in its layer by Init.
template <class Base>
class GameEffectLooked : public Base {
public:
    explicit GameEffectLooked(GameEffectLook look) : _look(std::move(look)) {}
    void Init(rt::Vec2 pos_) override {
        Base::Init(pos_);
        this->TakeVisual(_look.pool);
        SetDisplayLayer();
    }
    void SetDisplayLayer() override { _look.inner ? this->HangInner() : this->HangOuter(); }

    const GameEffectLook& look() const { return _look; }

protected:
    GameEffectLook _look;
};

/// A member with a countdown of its own that hides its visual at the end.
class GameEffectCountdown : public GameEffectLooked<GameEffectBase> {
public:
    using GameEffectLooked::GameEffectLooked;
    void Play() override;
    void UpdateMe(float delta_) override;

protected:
    virtual void OnEffectComplete();

    float _fTimer = 0;
};

/// A member that shows its visual for the particle base's countdown.
class GameEffectShown : public GameEffectLooked<Brimlet::GameEffectParticle> {
public:
    using GameEffectLooked::GameEffectLooked;
    void Play() override;
};

/// A member that plays an animator state of its visual and ends when the state completes.
class GameEffectAnimated : public GameEffectLooked<GameEffectBase> {
public:
    GameEffectAnimated(GameEffectLook look, std::string state, float speed)
        : GameEffectLooked(std::move(look)), _strState(std::move(state)), _fSpeed(speed) {}
    void Play() override;
    void UpdateMe(float) override {}

protected:
    std::string _strState;
    float _fSpeed;
};

class NormalPopEffect : public GameEffectCountdown {
public:
    explicit NormalPopEffect(int color_);
    void Play() override;
    /// The pool name of a plain piece's colour; empty outside 1 to 6.
    static std::string PoolName(int color_);

    std::string _strSkeletonName;
};

class VerticalEffect : public GameEffectAnimated {
public:
    VerticalEffect();
};

class HorizontalEffect : public GameEffectAnimated {
public:
    HorizontalEffect();
};

class PlanePopEffect : public GameEffectCountdown {
public:
    PlanePopEffect() : GameEffectCountdown({"PLANEFINALPOP", false, 1, {E_SoundType::BLOCK_PLANE_POP}}) {}
};

/// The boomerang's take-off: a skeletal animation once on track 0, small or big.
class PlaneTakeOffEffect : public GameEffectBase {
public:
    explicit PlaneTakeOffEffect(bool isbig) : _bBig(isbig) {}
    void Init(rt::Vec2 pos_) override;
    void SetDisplayLayer() override { HangInner(); }
    void Play() override;
    void UpdateMe(float) override {}
    void Destroy() override;

    /// The animation played: "PLANESTARTEFF", with "2" for the big form.
    std::string AnimationName() const { return _bBig ? "PLANESTARTEFF2" : "PLANESTARTEFF"; }

    bool _bBig;

private:
    void Unsubscribe();

    rt::Handle<rt::SkeletonAnimation> _skeletonSkin;
    rt::EventToken _completeToken;
};

class SpecialBlockMergeEffect : public GameEffectAnimated {
public:
    SpecialBlockMergeEffect() : GameEffectAnimated({"SPECIALBLOCKMERGE", false, 0, {}}, "PLAY", 1) {}
};

class WildTargetPopEffect : public GameEffectShown {
public:
    WildTargetPopEffect() : GameEffectShown({"WILDTARGETPOP", false, 1, {}}) {}
};

class WildOriginPopEffect : public GameEffectShown {
public:
    WildOriginPopEffect() : GameEffectShown({"WILDORIGINPOP", false, 1, {E_SoundType::BLOCK_WILD_POP}}) {}
};

/// The background of two swapped rainbows: two visuals behind the pieces for 5 seconds.
class WildWildBGEffect : public Brimlet::GameEffectParticle {
public:
    void Init(rt::Vec2 pos_) override;
    void SetDisplayLayer() override { HangOuter(); }
    void Play() override;
    void Destroy() override;

protected:
    void OnEffectComplete() override;

private:
    std::shared_ptr<Brimlet::PoolItemContainer> _poolItemBack;
    rt::Handle<rt::GameObject> _goSkinBack;
    std::shared_ptr<Brimlet::PoolItemContainer> _poolItemPoint;
    rt::Handle<rt::GameObject> _goSkinPoint;
};

class HiddenTilePopEffect : public GameEffectCountdown {
public:
    HiddenTilePopEffect() : GameEffectCountdown({"HIDDENTILEPOP", true, 1, {}}) {}
};

class RopeLayeredPopEffect : public GameEffectCountdown {
public:
    RopeLayeredPopEffect() : GameEffectCountdown({"ROPELAYEREDPOP", false, 1, {E_SoundType::OBSTACLE_ROPE_POP}}) {}
};

/// A box or slime pop whose look and sound follow the health left.
class JellyPopEffect : public GameEffectCountdown {
public:
    explicit JellyPopEffect(int health_);
    void Init(rt::Vec2 pos_) override;
    static std::string PoolName(int health_);
    /// The effect-player sound of the health, or -1 for none.
    static int SoundOf(int health_);

    int _nHealth;
};

class ShieldPopEffect : public GameEffectCountdown {
public:
    ShieldPopEffect() : GameEffectCountdown({"FENCEPOP", false, 1, {E_SoundType::OBSTACLE_CUSION_POP}}) {}
};

class ColorBombPopEffect : public GameEffectCountdown {
public:
    ColorBombPopEffect() : GameEffectCountdown({"COLORBOMBPOP", false, 1, {}}) {}
};

class WoodBoxPopEffect : public GameEffectShown {
public:
    explicit WoodBoxPopEffect(int health_);

    bool _bChainPop;
};

class IcePopEffect : public GameEffectCountdown {
public:
    IcePopEffect() : GameEffectCountdown({"ICEPOP", false, 1, {}}) {}
};

class ScissorStartEffect : public GameEffectCountdown {
public:
    ScissorStartEffect() : GameEffectCountdown({"LAWNMOWER_START", false, 1, {}}) {}
};

class ScissorPopEffect : public GameEffectCountdown {
public:
    ScissorPopEffect() : GameEffectCountdown({"LAWNMOWER_POP", false, 1, {}}) {}
};

class BombEffect : public GameEffectShown {
public:
    BombEffect()
        : GameEffectShown({"BOMBEFFECT", false, 1, {E_SoundType::BLOCK_BOMB_POP, E_SoundType::BLOCK_MATCH_THREE}}) {}
    /// The visual's local scale becomes (s, s, s) when it exists.
    void SetScale(float scale_);
};

class BonusBombEffect : public GameEffectShown {
public:
    BonusBombEffect()
        : GameEffectShown({"BONUSBOMBEFFECT", false, 1, {E_SoundType::BLOCK_BOMB_POP, E_SoundType::BLOCK_MATCH_THREE}}) {}
};
