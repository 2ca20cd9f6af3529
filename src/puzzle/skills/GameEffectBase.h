// The base of the board effects: short visuals in board display coordinates, each under an empty
// container object of its own, created and stepped by the board effect manager. Also the base of
// the effects that show one pooled visual for a fixed time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/GameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace Brimlet {
class PoolItemContainer;
}

class GameEffectBase : public std::enable_shared_from_this<GameEffectBase> {
public:
    GameEffectBase();
    virtual ~GameEffectBase() = default;
    GameEffectBase(const GameEffectBase&) = delete;
    GameEffectBase& operator=(const GameEffectBase&) = delete;

    // Called by the manager, in this order.
    /// Places the container at the position, takes the visuals and hangs them in their layer.
    virtual void Init(rt::Vec2 pos_);
    virtual void SetDisplayLayer() = 0;
    virtual void Play() = 0;
    /// Once per fixed step; sets isDone when the effect has ended.
    virtual void UpdateMe(float delta_) = 0;
    /// Gives the pooled visual back, then detaches and destroys the container.
    virtual void Destroy();

    rt::GameObject* container() const { return _goContainer.Get(); }
    rt::GameObject* skin() const { return _goSkin.Get(); }
    /// The pool name of the shown visual.
    const std::string& poolName() const { return _strPoolName; }

    bool isDone = false;

protected:
    /// Takes the named visual from the scene pools and hangs it under the container.
    rt::GameObject* TakeVisual(const std::string& name);
    void ReleaseVisual();
    void HangInner();
    void HangOuter();
    /// A callback that runs `fn` on this effect only while the effect still lives.
    template <class Effect, class Fn>
    std::function<void()> Guarded(Fn fn) {
        std::weak_ptr<GameEffectBase> weak = weak_from_this();
        return [weak, fn] {
            if (auto self = weak.lock()) fn(static_cast<Effect&>(*self));
        };
    }

    rt::Handle<rt::GameObject> _goContainer;
    std::shared_ptr<Brimlet::PoolItemContainer> _poolItem;
    rt::Handle<rt::GameObject> _goSkin;
    std::string _strPoolName;
};

namespace Brimlet {

/// An effect that shows its visual and ends when its countdown runs out.
class GameEffectParticle : public GameEffectBase {
public:
    /// Counts down; at or below 0 the effect completes.
    void UpdateMe(float delta_) override;
    /// Must be given by the member; the base logs an error.
    void Play() override;
    void SetDisplayLayer() override;

protected:
    /// Ends the effect and hides its visual.
    virtual void OnEffectComplete();

    float _fTimer = 0;
};

}  // namespace Brimlet

/// Plays the animator state of the visual and calls `onComplete` at its end; a visual without an
/// animator or without that state completes at once, so nothing waits for an animation that
/// cannot play.
void PlayAnimatorState(rt::GameObject* visual, std::string_view state, std::function<void()> onComplete,
                       float speed = 1);
