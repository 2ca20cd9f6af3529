/*
 * Turns queued requests into scene changes at one point of the frame. LoadScene and UnloadScene
 * only append to pending_; ApplyPending takes the queue, runs Build or Unload for each request and
 * completes its task. Build sets building_ while a registered builder runs, so CreationScene sends
 * new roots to the scene being filled. Unload empties a scene through the engine's destroy flush
 * before the Scene itself is freed. The kept scene lives outside scenes_, so name lookups and
 * loads pass it by.
 */
#include "runtime/SceneManager.h"

#include <algorithm>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/Transform.h"

namespace rt {

// Returns a copy of the list, so callers can destroy or move roots while they walk it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(t->gameObject());
    return out;
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    // Handle 0 is the kept scene's alone, as nextHandle_ starts at 1.
    kept_.reset(new Scene("DontDestroyOnLoad", 0));
    kept_->loaded_ = true;
    active_ = NewScene("Untitled");
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

Task<bool> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // The queued request holds the only source of its task, so dropping it unapplied cancels the
    // task.
    pending_.push_back({true, std::string(name), mode, {}});
    return pending_.back().done.GetTask();
}

Task<bool> SceneManager::UnloadScene(std::string_view name) {
    pending_.push_back({false, std::string(name), LoadSceneMode::Additive, {}});
    return pending_.back().done.GetTask();
}

Scene* SceneManager::NewScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), nextHandle_++)));
    scenes_.back()->loaded_ = true;
    return scenes_.back().get();
}

// Accepts only a scene found in scenes_, so null and the kept scene give false and leave the
// active scene as it was.
bool SceneManager::SetActiveScene(Scene* scene) {
    for (const auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return scenes_[static_cast<size_t>(index)].get();
}

Scene* SceneManager::CreationScene() {
    if (building_) return building_;
    if (!active_) active_ = NewScene("Untitled");
    return active_;
}

void SceneManager::Unload(Scene* scene) {
    scene->loaded_ = false;
    if (active_ == scene) {
        // Another scene takes over before the destroy callbacks run, so new roots go there by
        // default. With A active and B loaded, unloading A makes B active.
        active_ = nullptr;
        for (const auto& s : scenes_)
            if (s.get() != scene) {
                active_ = s.get();
                break;
            }
    }
    // Disable everything, then run the destroy callbacks, then free: the engine's destroy flush.
    // Destroy callbacks may leave new roots in the scene; they go too, round after round.
    for (int round = 0; !scene->roots_.empty(); ++round) {
        // Rounds 0 to 15 destroy and flush; roots still present at round 16 are moved out instead,
        // which ends the loop.
        if (round == kMaxUnloadRounds) {
            LogError("scene '" + scene->name_ + "' keeps making objects while it unloads; they move to the active scene");
            // MoveRoot erases from roots_, so the loop walks a copy.
            for (Transform* t : std::vector<Transform*>(scene->roots_)) MoveRoot(t, CreationScene());
            break;
        }
        for (GameObject* root : scene->GetRootGameObjects()) engine_.Destroy(root);
        engine_.FlushDestroys();
    }
    sceneUnloaded.Raise(scene);
    // Frees the scene, so a sceneUnloaded listener must not keep the pointer it was given.
    scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; }));
}

void SceneManager::Build(const std::string& name, LoadSceneMode mode, TaskSource<bool>& done) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        LogError("scene '" + name + "' is not registered");
        done.SetResult(false);
        return;
    }
    // Runs after the name check, so an unknown name leaves the loaded scenes alone.
    if (mode == LoadSceneMode::Single)
        while (!scenes_.empty()) Unload(scenes_.front().get());
    Scene* scene = NewScene(name);
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    Scene* outer = building_;
    building_ = scene;
    it->second(*scene);
    building_ = outer;
    sceneLoaded.Raise(scene);
    done.SetResult(true);
}

void SceneManager::ApplyPending() {
    std::vector<Request> requests;
    // Requests made by builders or callbacks during this pass land in the emptied pending_ and
    // wait for the next call; they cannot disturb the vector being walked.
    requests.swap(pending_);
    for (Request& r : requests) {
        if (r.load) {
            Build(r.name, r.mode, r.done);
            continue;
        }
        // Looked up only now, so an unload can find a scene that an earlier request of the same
        // pass has loaded.
        Scene* scene = GetSceneByName(r.name);
        if (!scene) {
            LogError("cannot unload scene '" + r.name + "': it is not loaded");
            r.done.SetResult(false);
            continue;
        }
        Unload(scene);
        r.done.SetResult(true);
    }
}

void SceneManager::UnloadAll() {
    pending_.clear();
    while (!scenes_.empty()) Unload(scenes_.front().get());
    for (GameObject* root : kept_->GetRootGameObjects()) engine_.Destroy(root);
    engine_.FlushDestroys();
    active_ = nullptr;
}

void SceneManager::Keep(GameObject* object) {
    Transform* t = object->transform();
    if (t->parent()) {
        LogWarning("only root objects can be kept across scene loads; '" + object->name() + "' has a parent");
        return;
    }
    MoveRoot(t, kept_.get());
}

// Needs a root that is listed in its scene's roots_. The two root lists and the scene_ of the
// objects in the tree must change together.
void SceneManager::MoveRoot(Transform* root, Scene* to) {
    GameObject* object = root->gameObject();
    if (object->scene() == to) return;
    auto& roots = object->scene()->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), root));
    to->roots_.push_back(root);
    object->VisitTree(true, [to](const GameObject& go) {
        const_cast<GameObject&>(go).scene_ = to;
        return true;
    });
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().scenes().Keep(object);
}

}  // namespace rt
