/*
 * Creates the object a popup registry lives on and loads popup templates beneath it. The
 * registry's Instance() uses the first when no instance exists yet, and its StartLoad awaits the
 * second with the registry's object as parent. The POPUP_ANIMATION cover is up while a template is
 * instantiated and comes down before the result is examined. Failure ends in an empty handle, for
 * which the registry adds no entry.
 */
#include "ui/PopupSingletonForGameObject.h"

#include "foundation/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "ui/CoverManager.h"

namespace Brimlet::detail {
namespace {

// Each match overwrites the one before, so the last canvas of the last scene wins. Null when no
// enabled canvas is on the layer; the registry object is then created without a parent.
rt::Canvas* LastUiCanvas(int uiLayer) {
    rt::Canvas* last = nullptr;
    rt::SceneManager& scenes = rt::Engine::Current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i)
        for (rt::GameObject* root : scenes.GetSceneAt(i)->GetRootGameObjects())
            for (rt::Canvas* canvas : root->GetComponentsInChildren<rt::Canvas>())
                if (canvas->enabled() && canvas->gameObject()->layer() == uiLayer) last = canvas;
    return last;
}

}  // namespace

rt::GameObject* CreatePopupRegistryObject(std::string_view name) {
    const int uiLayer = rt::Layers::NameToLayer("UI");
    rt::Canvas* canvas = LastUiCanvas(uiLayer);
    // A layout rectangle over the whole canvas: pointers reach the popups only through rects.
    rt::RectTransform* rect = rt::RectTransform::Create(std::string(name), canvas ? canvas->transform() : nullptr);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rt::GameObject* go = rect->gameObject();
    go->SetLayer(uiLayer);
    go->transform()->SetLocalPosition({0, 0, 0});
    return go;
}

rt::Task<rt::Handle<rt::Component>> LoadPopupTemplate(std::string name, rt::GameObject* parent,
                                                      std::function<rt::Component*(rt::GameObject*)> popupOf) {
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::POPUP_ANIMATION, false);
    rt::Handle<rt::GameObject> go;
    if (loader.HasTemplate(name)) go = co_await loader.InstantiateAsync(name, parent ? parent->transform() : nullptr);
    else Debug::LogError("No popup template " + name);
    // Lowered on a failure too, so a popup that cannot load never leaves input blocked.
    CoverManager::Instance()->Hide(CoverManager::E_Type::POPUP_ANIMATION);
    if (!go) co_return rt::Handle<rt::Component>{};
    rt::Component* popup = popupOf(go.Get());
    if (!popup) {
        Debug::LogError("The template " + name + " holds no popup of that class");
        // The instance already hangs under the registry by now, so it is released here; returning
        // alone would leave an object that no entry refers to.
        loader.Release(go.Get());
        co_return rt::Handle<rt::Component>{};
    }
    go->transform()->SetPosition({0, 0, 0});
    if (auto* rect = dynamic_cast<rt::RectTransform*>(go->transform())) rect->SetAnchoredPosition({0, 0});
    co_return rt::Handle<rt::Component>(popup);
}

}  // namespace Brimlet::detail
