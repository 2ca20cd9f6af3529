// Base of everything attached to a game object. The engine calls the hooks below; a component
// never calls them itself.
#pragma once

#include <string>
#include <type_traits>

#include "runtime/Object.h"
#include "runtime/SourcePlace.h"

namespace rt {

class Engine;
class GameObject;
class Routine;
class RoutineHandle;
class Transform;

class Component : public Object {
public:
    // Called in this order, on the main thread.
    virtual void Awake() {}        // once, inside AddComponent, before it returns; even when inactive
    virtual void OnEnable() {}     // each time it becomes enabled and active in the hierarchy
    virtual void Start() {}        // once, before its first fixed or frame update
    virtual void FixedUpdate() {}  // each fixed step of Time::fixedDeltaTime()
    virtual void Update() {}       // each frame
    virtual void LateUpdate() {}   // each frame, after routines, tweens and animations
    virtual void OnDisable() {}    // each time it stops being enabled and active; also before OnDestroy
    virtual void OnDestroy() {}    // at the end of the frame of Destroy, while it still tests alive

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy: the state in which updates and routines run.
    bool isActiveAndEnabled() const { return activated_; }

    /// Starts a routine hosted by this component: its body runs at once up to its first wait, and it
    /// stops when this component is disabled or destroyed. An inactive host starts nothing.
    RoutineHandle StartRoutine(Routine routine, SourcePlace where = SourcePlace::Here());
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    Component() = default;

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;

    enum Hooks : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // Which hooks a concrete type declares, so the engine lists it only where it has work.
    template <class T>
    static constexpr uint8_t DeclaredHooks() {
        uint8_t hooks = 0;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kFixedUpdate;
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdate;
        return hooks;
    }

    GameObject* gameObject_ = nullptr;
    uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool activated_ = false;
    bool started_ = false;
    uint32_t routineCount_ = 0;
    int32_t listSlot_[3] = {-1, -1, -1};
};

}  // namespace rt
