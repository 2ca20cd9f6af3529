// A loaded scene: a name and its root objects. Scenes are built by registered builder functions.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt {

class GameObject;
class Transform;

class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    /// Unique per load, so two loads of one scene can be told apart.
    int handle() const { return handle_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class Transform;
    friend class Engine;
    friend class GameObject;

    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    std::string name_;
    int handle_;
    bool loaded_ = false;
    std::vector<Transform*> roots_;  // in sibling order
};

/// Fills a scene with its objects; objects created while it runs belong to that scene.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace rt
