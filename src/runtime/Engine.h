// One running engine: the object lists, the clocks, the scenes, the routines and the services of
// the engine layer, and the main loop that steps them. Exactly one engine is current at a time;
// the static facades (Time, Application, PlayerPrefs, Random) read it.
//
// One frame, in this order:
//   1. clocks advance (the frame delta is capped at Time::maximumDeltaTime)
//   2. input: the backend's events, focus, pause and quit
//   3. completions handed over by platform services (MainThreadQueue)
//   4. fixed steps: as many 0.02 s steps as the accumulator holds, at most kMaxFixedSteps;
//      each step runs FixedUpdate, then the routines waiting for a fixed step
//   5. frame update: Update
//   6. routines: woken routines and completions first, then frame, time and predicate waits
//   7. tweens and animations
//   8. late update: LateUpdate
//   9. end of frame: queued scene loads and unloads, then deferred destroys (destroy callbacks
//      while still alive, repeated while callbacks destroy more, then freeing)
//  10. render
// Start runs before the first fixed, frame or late update that a component takes part in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/Event.h"
#include "runtime/FrameClock.h"
#include "runtime/MainThreadQueue.h"
#include "runtime/PrefsStore.h"
#include "runtime/RandomSource.h"
#include "runtime/RoutineScheduler.h"
#include "runtime/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/render/Graphics.h"

namespace rt {

class AnimationSystem;
class AssetLoader;
class AudioSystem;
class Physics2D;
class Component;
class Engine;
class GameObject;
class Object;

/// What a platform backend does inside the frame: read input and the window's events, draw.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void PollInput(Engine&) {}
    virtual void Render(Engine&) {}
};

struct EngineConfig {
    std::filesystem::path contentDir;  ///< read-only game content
    std::filesystem::path dataDir;     ///< writable: preferences, records, caches
    std::optional<uint32_t> seed;      ///< unseeded in play; tests and --seed fix it
};

class Engine {
public:
    /// Fixed steps run per frame at most; time beyond them is dropped so a slow frame cannot snowball.
    static constexpr int kMaxFixedSteps = 8;

    explicit Engine(EngineConfig config, std::unique_ptr<Backend> backend = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    /// Runs one frame after `realDeltaNs` nanoseconds of real (or simulated) time.
    void RunFrame(int64_t realDeltaNs);

    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    PrefsStore& prefs() { return prefs_; }
    RandomSource& random() { return random_; }
    Graphics& graphics() { return graphics_; }
    InputState& input() { return input_; }
    Backend* backend() const { return backend_.get(); }
    AnimationSystem& animation() { return *animation_; }
    AudioSystem& audio() { return *audio_; }
    Physics2D& physics() { return *physics_; }
    AssetLoader& assets() { return *assets_; }
    const EngineConfig& config() const { return config_; }

    // Time.
    const FrameClock& clock() const { return clock_; }
    int64_t deltaNs() const { return inFixedStep_ ? fixedStepNs_ : scaledDeltaNs_; }
    int64_t unscaledDeltaNs() const { return inFixedStep_ ? fixedStepNs_ : unscaledDeltaNs_; }
    int64_t fixedStepNs() const { return fixedStepNs_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds);
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds);
    bool inFixedStep() const { return inFixedStep_; }

    // Application.
    Event<bool> focusChanged;  ///< true: the app gained focus
    Event<bool> pauseChanged;  ///< true: the app was paused
    Event<> quitting;
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    /// Asks the loop to end; the quit event is raised once, before the engine goes.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool focused() const { return focused_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Objects: used by GameObject and Component.
    void Destroy(Object* object);
    void SyncActivation(Component* component);
    void OnComponentAdded(Component* component);

private:
    friend class SceneManager;
    enum List { kFixed, kUpdate, kLate, kListCount };

    void AddToLists(Component* c);
    void RemoveFromLists(Component* c);
    void CompactLists();
    void RunStarts();
    template <void (Component::*Hook)()>
    void RunList(List list);
    void FlagForDestroy(GameObject* go);
    void FlagForDestroy(Component* c);
    void FlushDestroys();
    void DisableForDestroy(Object* object);
    void RunOnDestroy(Object* object);
    void Free(Object* object);
    void FreeTree(GameObject* go);
    void RaiseQuit();

    EngineConfig config_;
    std::unique_ptr<Backend> backend_;
    FrameClock clock_;
    int64_t scaledDeltaNs_ = 0;
    int64_t unscaledDeltaNs_ = 0;
    int64_t fixedStepNs_ = 20'000'000;
    int64_t accumulatorNs_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    bool inFixedStep_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitRaised_ = false;
    int targetFrameRate_ = -1;

    std::vector<Component*> lists_[kListCount];
    bool listHoles_ = false;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<ObjectId> destroyQueue_;

    MainThreadQueue mainThread_;
    InputState input_;
    RandomSource random_;
    PrefsStore prefs_;
    RoutineScheduler routines_;
    Graphics graphics_;
    SceneManager scenes_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<AssetLoader> assets_;
    Engine* previous_ = nullptr;
};

}  // namespace rt
