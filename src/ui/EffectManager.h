// Loads the effect holders once: the interface's CommonEffect at start-up and the puzzle
// scene's GameEffect, as children of this object, which carries the canvas they draw on.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"
#include "ui/CommonEffect.h"
#include "ui/GameEffect.h"

namespace rt {
class AssetLoader;
class RectTransform;
}

namespace Brimlet {

class EffectManager : public SingletonForGameObject<EffectManager> {
public:
    rt::Handle<rt::RectTransform> rtCanvas;

    CommonEffect* common() const { return _common.Get(); }
    GameEffect* game() const { return _game.Get(); }

    /// Loads "CommonEffect" unless it is loaded, then calls `onComplete`.
    void CreateCommonEffect(std::function<void()> onComplete);
    /// Loads "GameEffect" unless it is loaded, then calls `onComplete`.
    void CreateGameEffect(std::function<void()> onComplete);

    /// Instantiates `strName` under this object unless `effect` is set, and hands its T to
    /// `onComplete`. Requests made during the load share it.
    template <class T>
    void CrreateEffect(const std::string& strName, const rt::Handle<T>& effect, std::function<void(T*)> onComplete);

private:
    rt::Handle<CommonEffect> _common;
    rt::Handle<GameEffect> _game;
    std::map<std::string, std::vector<std::function<void(rt::Component*)>>> loading_;
};

/// "EffectManager": the manager on a screen canvas of its own, `rtCanvas` set to it. The scene
/// lists it before its popups' canvas, so the popups do not go onto it.
void RegisterEffectManagerTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
