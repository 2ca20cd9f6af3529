/*
 * Steps the frame and keeps the books on which components take part in it. Activation puts a
 * component in up to three hook lists and queues its Start; deactivation leaves a null hole,
 * closed at the end of the frame. Destruction has two stages: flagging takes an object out of
 * updates and routines at once, and FlushDestroys later runs the callbacks and frees the memory.
 * Changes made by hooks in mid-pass rely on this delay.
 */
#include "runtime/Engine.h"

#include <algorithm>
#include <cmath>

#include "runtime/Component.h"
#include "runtime/FrameClock.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/Transform.h"
#include "runtime/animation/AnimationSystem.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/physics/Collider2D.h"

namespace rt {
namespace {

Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}


std::filesystem::path PrefsFile(const EngineConfig& config) {
    return (config.dataDir.empty() ? std::filesystem::temp_directory_path() / "brimlet-data" : config.dataDir) /
           "prefs.txt";
}

}  // namespace

Engine::Engine(EngineConfig config, std::unique_ptr<Backend> backend)
    : config_(std::move(config)),
      backend_(std::move(backend)),
      random_(config_.seed ? RandomSource(*config_.seed) : RandomSource()),
      prefs_(PrefsFile(config_)),
      routines_(clock_),
      scenes_(*this),
      animation_(std::make_unique<AnimationSystem>(*this)),
      audio_(std::make_unique<AudioSystem>(clock_)),
      physics_(std::make_unique<Physics2D>()),
      assets_(std::make_unique<AssetLoader>(config_.contentDir)),
      previous_(CurrentEngine()) {
    // Comes after all members are built, so a service's constructor must use what it is handed:
    // Current() there is still the previous engine, or none.
    CurrentEngine() = this;
}

Engine::~Engine() {
    // Quit handlers run while the scenes and routines still exist, and the preferences are saved
    // last so that what the handlers write is kept.
    RaiseQuit();
    scenes_.UnloadAll();
    routines_.StopAll();
    prefs_.Save();
    if (CurrentEngine() == this) CurrentEngine() = previous_;
}

// Needs a living engine; TryCurrent returns null when there is none.
Engine& Engine::Current() { return *CurrentEngine(); }
Engine* Engine::TryCurrent() { return CurrentEngine(); }

void Engine::SetFixedDeltaTime(float seconds) {
    const int64_t ns = SecondsToNs(seconds);
    // Tested in nanoseconds, after conversion: a step of 0 would make RunFrame divide by zero when
    // it drops excess time.
    if (ns <= 0) {
        LogError("the fixed time step must be positive");
        return;
    }
    fixedDeltaTime_ = seconds;
    fixedStepNs_ = ns;
}

void Engine::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0) maximumDeltaTime_ = seconds;
}

// ---- the frame -------------------------------------------------------------------------------

void Engine::RunFrame(int64_t realDeltaNs) {
    realDeltaNs = std::max<int64_t>(realDeltaNs, 0);
    // Only scaled time is capped. With the default maximum of a third of a second, a frame of 1 s
    // moves the unscaled clock by 1 s and the scaled one by about 0.333 s.
    const int64_t capped = std::min(realDeltaNs, SecondsToNs(maximumDeltaTime_));
    ++clock_.frame;
    unscaledDeltaNs_ = realDeltaNs;
    clock_.unscaledNs += realDeltaNs;
    scaledDeltaNs_ = timeScale_ == 1.0f ? capped : std::llround(static_cast<double>(capped) * timeScale_);
    clock_.scaledNs += scaledDeltaNs_;

    input_.BeginFrame();
    if (backend_) backend_->PollInput(*this);
    mainThread_.Drain();

    accumulatorNs_ += scaledDeltaNs_;
    // The remainder carries over: 50 ms with a 20 ms step runs two steps and leaves 10 ms for the
    // next frame.
    for (int steps = 0; accumulatorNs_ >= fixedStepNs_; ++steps) {
        if (steps == kMaxFixedSteps) {
            // Drops whole steps but keeps the fraction: from 333.3 ms, eight steps use 160 ms, and
            // of the 173.3 ms left 13.3 ms stay.
            accumulatorNs_ %= fixedStepNs_;
            break;
        }
        RunStarts();
        inFixedStep_ = true;
        clock_.fixedNs += fixedStepNs_;
        RunList<&Component::FixedUpdate>(kFixed);
        routines_.RunFixedStep();
        inFixedStep_ = false;
        accumulatorNs_ -= fixedStepNs_;
    }

    RunStarts();
    RunList<&Component::Update>(kUpdate);
    routines_.RunFrame();
    animation_->Step(scaledDeltaNs_, unscaledDeltaNs_);
    // Catches components that updates, routines or animations have just activated, so their Start
    // precedes LateUpdate.
    RunStarts();
    RunList<&Component::LateUpdate>(kLate);

    scenes_.ApplyPending();
    FlushDestroys();
    CompactLists();

    if (backend_) {
        graphics_.BuildFrame();
        backend_->Render(*this);
        graphics_.CompleteCaptures();
    }
}

template <void (Component::*Hook)()>
void Engine::RunList(List list) {
    // Components listed during this pass wait for the next one; removed ones leave a hole.
    const size_t count = lists_[list].size();
    // Indexed because a hook may append to the list and move its storage; an iterator would not
    // survive that.
    for (size_t i = 0; i < count; ++i)
        if (Component* c = lists_[list][i]) (c->*Hook)();
}

void Engine::RunStarts() {
    // Repeats until nothing is pending, since a Start may activate further components. An inactive
    // one is skipped and queued again when it is next activated.
    while (!pendingStarts_.empty()) {
        std::vector<Handle<Component>> batch;
        batch.swap(pendingStarts_);
        for (const Handle<Component>& h : batch) {
            Component* c = h.Get();
            if (!c || !c->activated_ || c->started_) continue;
            // Set before the call, so a component queued twice, by being disabled and enabled
            // again before its Start, starts only once.
            c->started_ = true;
            c->Start();
        }
    }
}

// ---- activation ------------------------------------------------------------------------------

void Engine::OnComponentAdded(Component* c) {
    c->Awake();
    if (ObjectTable::Get().Find(c->InstanceId())) SyncActivation(c);
}

// Brings a component's activation in line with its flags and hierarchy, doing nothing when they
// agree. The new state is stored before the hook runs, so an OnEnable that disables its own
// component re-enters here correctly and gets its OnDisable.
void Engine::SyncActivation(Component* c) {
    const bool want = c->enabled_ && c->gameObject_->activeInHierarchy() && !c->IsDestroying();
    if (want == c->activated_) return;
    c->activated_ = want;
    if (want) {
        AddToLists(c);
        if (!c->started_) pendingStarts_.emplace_back(c);
        c->OnEnable();
    } else {
        RemoveFromLists(c);
        routines_.StopAllOf(c);
        c->OnDisable();
    }
}

void Engine::AddToLists(Component* c) {
    for (int list = 0; list < kListCount; ++list) {
        // The bit for a list is 1 << its index, so the List values 0, 1, 2 and the Hooks values 1,
        // 2, 4 must keep the same order.
        if (!(c->hooks_ & (1 << list)) || c->listSlot_[list] >= 0) continue;
        c->listSlot_[list] = static_cast<int32_t>(lists_[list].size());
        lists_[list].push_back(c);
    }
}

void Engine::RemoveFromLists(Component* c) {
    for (int list = 0; list < kListCount; ++list) {
        if (c->listSlot_[list] < 0) continue;
        // A hole instead of an erase keeps a running pass and the slots of the other components
        // valid.
        lists_[list][static_cast<size_t>(c->listSlot_[list])] = nullptr;
        c->listSlot_[list] = -1;
        listHoles_ = true;
    }
}

// Closes the holes in order and renumbers the slots: A, hole, C becomes A, C, and C's slot goes
// from 2 to 1. Must not run during a RunList pass, whose index would then skip entries.
void Engine::CompactLists() {
    if (!listHoles_) return;
    listHoles_ = false;
    for (int list = 0; list < kListCount; ++list) {
        auto& entries = lists_[list];
        size_t out = 0;
        for (Component* c : entries) {
            if (!c) continue;
            c->listSlot_[list] = static_cast<int32_t>(out);
            entries[out++] = c;
        }
        entries.resize(out);
    }
}

// ---- destruction -----------------------------------------------------------------------------

void Destroy(Object* object) { Engine::Current().Destroy(object); }

void Engine::Destroy(Object* object) {
    if (!object || object->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        FlagForDestroy(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c == c->transform()) {
            LogError("the transform of '" + c->name() + "' cannot be destroyed; destroy its game object");
            return;
        }
        FlagForDestroy(c);
    }
}

void Engine::FlagForDestroy(Component* c) {
    if (c->destroying_) return;
    // Skipped at once: out of the update lists and its routines stopped; callbacks come at the end.
    c->destroying_ = true;
    RemoveFromLists(c);
    routines_.StopAllOf(c);
    destroyQueue_.push_back(c->InstanceId());
}

void Engine::FlagForDestroy(GameObject* go) {
    if (!go->destroying_) {
        go->destroying_ = true;
        destroyQueue_.push_back(go->InstanceId());
        // These components are not queued themselves; the object's id covers them when its tree is
        // visited.
        for (Component* c : go->components_) {
            c->destroying_ = true;
            RemoveFromLists(c);
            routines_.StopAllOf(c);
        }
    } else {
        // Components added to a dying object by a destroy callback still get their own callbacks.
        for (Component* c : go->components_) FlagForDestroy(c);
    }
    for (Transform* child : go->transform_->children_) FlagForDestroy(child->gameObject());
}

namespace {

// The components of an object, or of a whole tree, as handles: callbacks may free some.
std::vector<Handle<Component>> DyingComponents(Object* object) {
    std::vector<Handle<Component>> out;
    if (auto* c = dynamic_cast<Component*>(object)) {
        out.emplace_back(c);
        return out;
    }
    static_cast<GameObject*>(object)->VisitTree(true, [&](const GameObject& node) {
        for (Component* c : node.components()) out.emplace_back(c);
        return true;
    });
    return out;
}

}  // namespace

void Engine::DisableForDestroy(Object* object) {
    for (const Handle<Component>& h : DyingComponents(object))
        if (Component* c = h.Get(); c && c->activated_) {
            // Set directly, not through SyncActivation, because flagging has already cleared the
            // lists and routines. Flagging left activated_ alone so that OnDisable reaches just
            // those that were active.
            c->activated_ = false;
            c->OnDisable();
        }
}

void Engine::RunOnDestroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object))
        go->VisitTree(true, [](const GameObject& node) {
            const_cast<GameObject&>(node).destroyCallbacksDone_ = true;
            return true;
        });
    for (const Handle<Component>& h : DyingComponents(object))
        if (Component* c = h.Get(); c && !c->destroyCallbacksDone_) {
            c->destroyCallbacksDone_ = true;
            c->OnDestroy();
        }
}

// Works in rounds until callbacks flag nothing more. Memory is freed only after the last round, so
// objects from earlier rounds can still be reached by later callbacks.
void Engine::FlushDestroys() {
    std::vector<ObjectId> toFree;
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(destroyQueue_);
        // Everything that goes in this round is disabled before any is told it is destroyed.
        for (ObjectId id : batch)
            if (Object* o = ObjectTable::Get().Find(id)) DisableForDestroy(o);
        for (ObjectId id : batch)
            if (Object* o = ObjectTable::Get().Find(id)) {
                RunOnDestroy(o);
                toFree.push_back(id);
            }
        // Children or components that the callbacks added to dying objects die with them.
        for (ObjectId id : batch)
            if (auto* go = dynamic_cast<GameObject*>(ObjectTable::Get().Find(id))) FlagForDestroy(go);
    }
    for (ObjectId id : toFree)
        if (Object* o = ObjectTable::Get().Find(id)) Free(o);
}

void Engine::Free(Object* object) {
    if (auto* c = dynamic_cast<Component*>(object)) {
        auto& list = c->gameObject_->components_;
        list.erase(std::find(list.begin(), list.end(), c));
        delete c;
        return;
    }
    auto* go = static_cast<GameObject*>(object);
    // Only the root is detached, so that a surviving parent keeps no pointer to it.
    go->transform_->DetachFromParent();
    FreeTree(go);
}

void Engine::FreeTree(GameObject* go) {
    // Children are deleted without detaching, which would alter the list being walked.
    for (Transform* child : go->transform_->children_) FreeTree(child->gameObject());
    delete go;
}

// ---- application -----------------------------------------------------------------------------

void Engine::NotifyFocus(bool focused) {
    // Stored before the event, so handlers that ask for the focus state see the new value.
    focused_ = focused;
    focusChanged.Raise(focused);
}

void Engine::NotifyPause(bool paused) {
    pauseChanged.Raise(paused);
    // The process may be killed while in the background: keep what the listeners just wrote.
    if (paused) prefs_.Save();
}

void Engine::RaiseQuit() {
    if (quitRaised_) return;
    // Set before raising, so a handler that leads back here cannot raise the event twice.
    quitRaised_ = true;
    quitting.Raise();
}

}  // namespace rt
