// The base of the scene effects: the puzzle's effects that leave the board (collect throws, the
// combo toast, the shuffle banner, reward coins). Each one lives under an empty container object
// of its own, parented under the scene effect root, and is moved by tweens and animations whose
// completions end it; the manager only disposes of it once it is done.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/GameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace Brimlet {
class PoolItemContainer;
}

class GameSceneEffectBase : public std::enable_shared_from_this<GameSceneEffectBase> {
public:
    /// The local scale of every new container.
    static constexpr float kContainerScale = 1.4f;

    GameSceneEffectBase();
    virtual ~GameSceneEffectBase() = default;
    GameSceneEffectBase(const GameSceneEffectBase&) = delete;
    GameSceneEffectBase& operator=(const GameSceneEffectBase&) = delete;

    /// Detaches the container from its parent and destroys it with its tweens; safe twice.
    virtual void Destroy();
    /// Parents the container, its local values kept.
    virtual void SetParent(rt::Transform* parent);
    virtual void Play() = 0;
    /// Each frame while the manager holds the effect; animations move it, so nothing happens here.
    virtual void UpdateMe(float delta);

    rt::GameObject* container() const { return _goContainer.Get(); }

    bool isDone = false;

protected:
    /// A callback that runs `method` on this effect only while the effect still lives.
    template <class Effect>
    std::function<void()> Guarded(void (Effect::*method)()) {
        std::weak_ptr<GameSceneEffectBase> weak = weak_from_this();
        return [weak, method] {
            if (auto self = weak.lock()) (static_cast<Effect&>(*self).*method)();
        };
    }
    /// Ends the effect from a completion.
    void MarkDone() { isDone = true; }

    rt::Handle<rt::GameObject> _goContainer;
};

/// A scene effect that shows a visual of the scene pool under its container.
class PooledSceneEffect : public GameSceneEffectBase {
public:
    /// The visual goes back to the pool before the container is destroyed.
    void Destroy() override;

    rt::GameObject* skin() const { return _goSkin.Get(); }

protected:
    /// Takes the named visual from the scene pool and parents it under the container, its local
    /// placement kept; a missing visual is logged and the effect goes on without it.
    rt::GameObject* TakeVisual(const std::string& name);

    std::shared_ptr<Brimlet::PoolItemContainer> _poolItem;
    rt::Handle<rt::GameObject> _goSkin;
};

/// Moves the object and everything under it to the engine layer of that name.
void SetLayerOfTree(rt::GameObject* go, int layer);
