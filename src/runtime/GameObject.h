// A named node of the scene graph: a transform, a list of components, an active flag and a layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    /// Creates an active object at the root of the scene being built, else of the active scene,
    /// or under `parent` (keeping its local placement at identity).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// As Create, with a transform of a derived kind (an interface object's rect transform).
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    /// The first active object with this name among the loaded scenes, roots first.
    static GameObject* Find(std::string_view name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    /// Constructs the component and runs its Awake (then OnEnable when active) before returning.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->hooks_ = Component::DeclaredHooks<T>();
        Attach(std::move(component));
        return raw;
    }

    /// The first component of type T on this object, destroyed ones included until they are freed.
    template <class T>
    T* GetComponent() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    /// Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// This object first, then each parent in turn.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<Component*>& components() const { return components_; }

    /// Visits this object and its descendants depth first; `visit(const GameObject&)` returns
    /// false to stop. Inactive branches are skipped unless asked for.
    template <class Visit>
    void VisitTree(bool includeInactive, Visit&& visit) const;

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;

    explicit GameObject(std::string name);
    ~GameObject() override;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    bool VisitTreeImpl(bool includeInactive, bool (*visit)(const GameObject&, void*), void* context) const;

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<Component*> components_;  // owned; the transform is always first
};

template <class Visit>
void GameObject::VisitTree(bool includeInactive, Visit&& visit) const {
    VisitTreeImpl(
        includeInactive,
        [](const GameObject& go, void* context) { return (*static_cast<std::remove_reference_t<Visit>*>(context))(go); },
        &visit);
}

}  // namespace rt
