#include "ui/EffectManager.h"

#include <utility>

#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/RectTransform.h"
#include "ui/ScreenCanvas.h"

namespace Brimlet {
namespace {

// Over the interface and its popups (0 to 20) and the scene transitions (90), under the input
// cover (100): a reward flies over the popup that gave it, and a tutorial's hand stands over
// all but the cover.
constexpr int kSortingOrder = 95;

}  // namespace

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

void RegisterEffectManagerTemplate(rt::AssetLoader& loader) {
    loader.RegisterTemplate("EffectManager", [](rt::Transform* parent) {
        rt::RectTransform* root = rt::RectTransform::Create("EffectManager", parent);
        rt::GameObject* go = root->gameObject();
        go->SetLayer(rt::Layers::NameToLayer("UI"));
        // Laid out like the lobby's interface, so an effect or a hand placed over one of its
        // controls keeps that control's size.
        AddScreenCanvas(go, kSortingOrder);
        go->AddComponent<EffectManager>()->rtCanvas = root;
        return go;
    });
}

}  // namespace Brimlet
