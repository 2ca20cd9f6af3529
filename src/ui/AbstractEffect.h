// The pools of an effect holder: each list only grows, and a free instance (not active in the
// hierarchy) is handed out again before a new one is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Debug.h"
#include "foundation/SingletonForGameObject.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/RectTransform.h"

namespace Brimlet {

template <class T>
class AbstractEffect : public SingletonForGameObject<T> {
public:
    template <class U>
    using Pool = std::vector<rt::Handle<U>>;

    /// Makes `nCount` instances of `strTemplate` into the list.
    template <class U>
    void CreatePoolForCount(Pool<U>& list, std::string_view strTemplate, int nCount) {
        for (int i = 0; i < nCount; ++i) MakeEffect<U>(list, strTemplate);
    }

    /// The first free instance of the list, or a new one added to it; none when the template
    /// cannot be made.
    template <class U>
    U* GetEffectFromPool(Pool<U>& list, std::string_view strTemplate) {
        for (const rt::Handle<U>& effect : list)
            if (effect && !effect->gameObject()->activeInHierarchy()) return effect.Get();
        return MakeEffect<U>(list, strTemplate);
    }

    /// A new hidden instance at the holder's origin, added to the list.
    template <class U>
    U* MakeEffect(Pool<U>& list, std::string_view strTemplate) {
        U* effect = MakeEffect<U>(strTemplate);
        if (effect) list.emplace_back(effect);
        return effect;
    }

    /// A new hidden instance at the holder's origin, not listed.
    template <class U>
    U* MakeEffect(std::string_view strTemplate) {
        rt::GameObject* go = rt::AssetLoader::Current().Instantiate(strTemplate, this->transform());
        U* effect = go ? go->GetComponent<U>() : nullptr;
        if (!effect) {
            Debug::LogError("The effect template " + std::string(strTemplate) + " holds no effect of its kind");
            if (go) rt::Destroy(go);
            return nullptr;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        go->SetActive(false);
        return effect;
    }
};

/// The template of a holder: a rect over its parent carrying the holder T.
template <class T>
void RegisterEffectHolderTemplate(rt::AssetLoader& loader, const char* name) {
    loader.RegisterTemplate(name, [name](rt::Transform* parent) {
        rt::RectTransform* root = rt::RectTransform::Create(name, parent);
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
        root->gameObject()->AddComponent<T>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
