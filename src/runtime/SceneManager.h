// Registered scenes, loading and unloading, the active scene and the root kept across loads.
// Requests are queued and applied together at the end of the frame, in the order asked.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Event.h"
#include "runtime/Scene.h"
#include "runtime/Task.h"

namespace rt {

class Engine;
class GameObject;
class Transform;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void RegisterScene(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;

    /// Loads at the end of this frame; the task gives true once the scene is built, false for an
    /// unknown name. Single mode first unloads every loaded scene but the kept one.
    Task<bool> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads the first loaded scene of that name at the end of this frame: every object is
    /// disabled, then their destroy callbacks run, then they are freed.
    Task<bool> UnloadScene(std::string_view name);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    /// The scene of objects kept across scene loads; it is never active and never unloaded.
    Scene* KeptScene() const { return kept_.get(); }
    /// Where new root objects go: the scene being built, else the active scene.
    Scene* CreationScene();
    /// Moves a root object, with its children, to the kept scene.
    void Keep(GameObject* object);

    Event<Scene*> sceneLoaded;
    Event<Scene*> sceneUnloaded;

    /// Applies the queued requests; the engine calls it at the end of each frame.
    void ApplyPending();
    /// Unloads everything, the kept scene included, with the destroy callbacks.
    void UnloadAll();

private:
    struct Request {
        bool load;
        std::string name;
        LoadSceneMode mode;
        TaskSource<bool> done;
    };

    static constexpr int kMaxUnloadRounds = 16;

    Scene* NewScene(std::string name);
    void MoveRoot(Transform* root, Scene* to);
    void Unload(Scene* scene);
    void Build(const std::string& name, LoadSceneMode mode, TaskSource<bool>& done);

    Engine& engine_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Request> pending_;
    int nextHandle_ = 1;
};

/// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace rt
