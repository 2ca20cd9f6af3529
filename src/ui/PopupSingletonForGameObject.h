// The popup registry's generic base: one instance on the interface canvas, the loaded popups by
// class name, and the operations that load, show, hide and find them. Loads are awaited tasks
// that resume on the main thread.
//
//   rt::Handle<PopupCommon> box = co_await PopupManager::Instance()->Show<PopupCommon>();
//   if (box) box->delegateOnHide = [] { ... };   // an empty handle: the popup failed to load
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"
#include "runtime/Task.h"
#include "ui/PopupClassName.h"

namespace rt {
class GameObject;
}

namespace Brimlet {

namespace detail {
/// The object of the registry: on the layer "UI", under the last active canvas of that layer.
rt::GameObject* CreatePopupRegistryObject(std::string_view name);
/// Instantiates the template `name` under `parent` and gives its popup, or none (logged).
rt::Task<rt::Handle<rt::Component>> LoadPopupTemplate(std::string name, rt::GameObject* parent,
                                                      std::function<rt::Component*(rt::GameObject*)> popupOf);
}  // namespace detail

template <class TSelf, class TPopup>
class PopupSingletonForGameObject : public SingletonForGameObject<TSelf> {
    using Base = SingletonForGameObject<TSelf>;

public:
    using Entry = std::pair<std::string, rt::Handle<TPopup>>;

    /// The registry, made on first use under the interface canvas.
    static TSelf* Instance() {
        if (!Base::HasInstance()) detail::CreatePopupRegistryObject(PopupClassName<TSelf>())->template AddComponent<TSelf>();
        return Base::Instance();
    }

    /// The loaded popups in the order they were registered; an entry whose popup has been freed
    /// counts as absent.
    const std::vector<Entry>& popups() const { return dicPopups; }

    /// The registered popup of class T, loaded first when absent. A load already in flight is
    /// shared: every request gets the one instance that is registered. An empty handle is a
    /// failure (logged).
    template <class T>
    rt::Task<rt::Handle<T>> Get() {
        const std::string key(PopupClassName<T>());
        if (TPopup* popup = Find(key)) co_return rt::Handle<T>(dynamic_cast<T*>(popup));
        rt::Task<rt::Handle<TPopup>> load;
        if (auto loading = loading_.find(key); loading != loading_.end()) {
            load = loading->second;
        } else {
            load = StartLoad(key, [](rt::GameObject* go) -> rt::Component* { return go->GetComponent<T>(); });
            if (!load.IsDone()) loading_.emplace(key, load);
        }
        const rt::Handle<TPopup> popup = co_await load;
        co_return rt::Handle<T>(dynamic_cast<T*>(popup.Get()));
    }

    /// Gets the popup, brings it in front of the others and shows it; completes right after its
    /// Show() (an animated popup is still animating).
    template <class T>
    rt::Task<rt::Handle<T>> Show() {
        const rt::Handle<T> popup = co_await Get<T>();
        if (!popup) co_return popup;
        popup->SetAsLastSibling();
        popup->Show();
        co_return popup;
    }

    /// Gets the popup and hides it at once (nothing on one never shown).
    template <class T>
    void PreloadAsync() {
        Get<T>().Then([](rt::Handle<T> popup) {
            if (popup) popup->HideImmediately();
        });
    }

    /// Gets the popup and brings it in front.
    template <class T>
    void SetAsLastSibling() {
        Get<T>().Then([](rt::Handle<T> popup) {
            if (popup) popup->SetAsLastSibling();
        });
    }

    /// Hide() or HideImmediately() of the registered popup of class T when it is shown in the
    /// hierarchy; otherwise nothing.
    template <class T>
    void Hide() {
        if (TPopup* popup = FindShown(PopupClassName<T>())) popup->Hide();
    }
    template <class T>
    void HideImmediately() {
        if (TPopup* popup = FindShown(PopupClassName<T>())) popup->HideImmediately();
    }
    template <class T>
    bool IsShow() const {
        return FindShown(PopupClassName<T>()) != nullptr;
    }

    /// Drops the entry of that class name (the popup itself is left alone).
    void Remove(std::string_view name) {
        std::erase_if(dicPopups, [&](const Entry& e) { return e.first == name; });
    }
    template <class T>
    void Remove() {
        Remove(PopupClassName<T>());
    }
    /// Drops the entry of that name only while it names `popup`.
    void RemoveEntry(std::string_view name, const TPopup* popup) {
        std::erase_if(dicPopups, [&](const Entry& e) { return e.first == name && e.second.Get() == popup; });
    }

    /// HideImmediately() on every registered popup whose own active flag is set.
    void HideAll() {
        std::vector<rt::Handle<TPopup>> shown;
        for (const Entry& e : dicPopups)
            if (e.second && e.second->gameObject()->activeSelf()) shown.push_back(e.second);
        for (const rt::Handle<TPopup>& popup : shown)
            if (popup) popup->HideImmediately();
    }

    /// The top active popup: the greatest sibling index among the registered popups whose own
    /// active flag is set (the first found on a tie); none when none is active.
    TPopup* currentPopup() const {
        TPopup* top = nullptr;
        int topIndex = -1;
        for (const Entry& e : dicPopups) {
            TPopup* popup = e.second.Get();
            if (!popup || !popup->gameObject()->activeSelf()) continue;
            const int index = popup->transform()->GetSiblingIndex();
            if (index > topIndex) {
                top = popup;
                topIndex = index;
            }
        }
        return top;
    }

protected:
    std::vector<Entry> dicPopups;

private:
    TPopup* Find(std::string_view key) const {
        for (const Entry& e : dicPopups)
            if (e.first == key) return e.second.Get();
        return nullptr;
    }
    TPopup* FindShown(std::string_view key) const {
        TPopup* popup = Find(key);
        return popup && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
    }

    rt::Task<rt::Handle<TPopup>> StartLoad(std::string key, std::function<rt::Component*(rt::GameObject*)> popupOf) {
        const rt::Handle<TSelf> self(static_cast<TSelf*>(this));
        const rt::Handle<rt::Component> loaded = co_await detail::LoadPopupTemplate(key, this->gameObject(), std::move(popupOf));
        if (!self) co_return rt::Handle<TPopup>{};
        self->loading_.erase(key);
        auto* popup = dynamic_cast<TPopup*>(loaded.Get());
        if (!popup) co_return rt::Handle<TPopup>{};
        popup->gameObjectName = key;
        if (!self->Find(key)) self->dicPopups.emplace_back(key, popup);
        co_return rt::Handle<TPopup>(popup);
    }

    std::map<std::string, rt::Task<rt::Handle<TPopup>>, std::less<>> loading_;
};

}  // namespace Brimlet
