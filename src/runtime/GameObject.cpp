/*
 * Creates game objects, links them into a parent's children or a scene's roots, and walks and
 * updates that tree. Children hang off transforms, so each walk goes from object to transform to
 * child object. The effective active flag is cached in every object and is pushed down the subtree
 * when it changes, after which the engine is told component by component.
 */
#include "runtime/GameObject.h"

#include "runtime/Engine.h"
#include "runtime/Scene.h"
#include "runtime/Transform.h"

namespace rt {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go in reverse order of addition; the transform, added first, goes last.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) delete *it;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::unique_ptr<Transform>(new Transform()));
}

// The object owns the transform through components_, and transform_ is a plain pointer to the same
// instance. It is pushed directly rather than through Attach, so OnComponentAdded is not called
// for it here.
GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    Engine& engine = Engine::Current();
    auto* go = new GameObject(std::move(name));
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    go->components_.push_back(transform.release());
    if (parent) {
        go->scene_ = parent->gameObject()->scene_;
        // A child made under an inactive parent starts inactive in the hierarchy although its own
        // activeSelf_ is true.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else {
        Scene* scene = engine.scenes().CreationScene();
        go->scene_ = scene;
        scene->roots_.push_back(go->transform_);
    }
    return go;
}

GameObject* GameObject::Find(std::string_view name) {
    SceneManager& scenes = Engine::Current().scenes();
    GameObject* found = nullptr;
    auto search = [&](const Scene* scene) {
        for (Transform* root : scene->roots_) {
            root->gameObject()->VisitTree(false, [&](const GameObject& go) {
                // An object being destroyed is passed over, but its children are still searched.
                if (go.name_ == name && !go.IsDestroying()) found = const_cast<GameObject*>(&go);
                return found == nullptr;
            });
            if (found) return;
        }
    };
    for (int i = 0; i < scenes.sceneCount() && !found; ++i) search(scenes.GetSceneAt(i));
    // Searched last, so on equal names an object in a loaded scene wins.
    if (!found) search(scenes.KeptScene());
    return found;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.release();
    c->gameObject_ = this;
    components_.push_back(c);
    // Comes last, once the component knows its object and is in the list.
    Engine::Current().OnComponentAdded(c);
}

// True means carry on, so a skipped inactive branch does not end the walk for its siblings; false
// unwinds every level.
bool GameObject::VisitTreeImpl(bool includeInactive, bool (*visit)(const GameObject&, void*), void* context) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this, context)) return false;
    for (Transform* child : transform_->children_)
        if (!child->gameObject()->VisitTreeImpl(includeInactive, visit, context)) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent_;
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy_;
    // First settle every flag of the subtree, then tell the components, so that callbacks see one
    // consistent hierarchy.
    std::vector<GameObject*> changed;
    auto settle = [&](auto& self, GameObject* go, bool above) -> void {
        const bool now = above && go->activeSelf_;
        // Flags below depend on this one, so an unchanged flag ends the descent. Activating a
        // child under an inactive parent gives false again and touches nothing.
        if (now == go->activeInHierarchy_) return;
        go->activeInHierarchy_ = now;
        changed.push_back(go);
        for (Transform* child : go->transform_->children_) self(self, child->gameObject(), now);
    };
    settle(settle, this, parentActive);
    Engine& engine = Engine::Current();
    // Handles are gathered before any sync, so a component freed while an earlier one is synced
    // tests dead and is skipped.
    std::vector<Handle<Component>> touched;
    for (GameObject* go : changed)
        for (Component* c : go->components_) touched.emplace_back(c);
    for (const Handle<Component>& c : touched)
        if (Component* live = c.Get()) engine.SyncActivation(live);
}

}  // namespace rt
