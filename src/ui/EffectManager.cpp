#include "ui/EffectManager.h"

#include <utility>

#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"

namespace Brimlet {

template <class T>
void EffectManager::CrreateEffect(const std::string& strName, const rt::Handle<T>& effect, std::function<void(T*)> onComplete) {
    if (effect) {
        // Loaded already: the caller goes on rather than waiting for a load that never comes.
        if (onComplete) onComplete(effect.Get());
        return;
    }
    auto& waiting = loading_[strName];
    waiting.push_back([onComplete = std::move(onComplete)](rt::Component* c) {
        if (onComplete) onComplete(static_cast<T*>(c));
    });
    if (waiting.size() > 1) return;  // a load of it is under way
    const rt::Handle<EffectManager> self(this);
    rt::AssetLoader::Current().InstantiateAsync(strName, transform()).Then([self, strName](rt::Handle<rt::GameObject> go) {
        if (!self) return;
        T* component = go ? go->GetComponent<T>() : nullptr;
        if (!component) Debug::LogError("The effect holder " + strName + " could not be loaded");
        auto callbacks = std::move(self->loading_[strName]);
        self->loading_.erase(strName);
        for (auto& callback : callbacks) callback(component);
    });
}

void EffectManager::CreateCommonEffect(std::function<void()> onComplete) {
    CrreateEffect<CommonEffect>("CommonEffect", _common, [this, onComplete = std::move(onComplete)](CommonEffect* effect) {
        _common = effect;
        if (onComplete) onComplete();
    });
}

void EffectManager::CreateGameEffect(std::function<void()> onComplete) {
    CrreateEffect<GameEffect>("GameEffect", _game, [this, onComplete = std::move(onComplete)](GameEffect* effect) {
        _game = effect;
        if (onComplete) onComplete();
    });
}

}  // namespace Brimlet
