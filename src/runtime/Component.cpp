/*
 * Connects a component to its game object and to the current engine, which does the actual work of
 * activation and routines.
 */
#include "runtime/Component.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/Transform.h"

namespace rt {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static because the name is returned by reference.
    static const std::string kNone;
    return gameObject_ ? gameObject_->name() : kNone;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Reads enabled_, so the flag is set first.
    Engine::Current().SyncActivation(this);
}

RoutineHandle Component::StartRoutine(Routine routine, SourcePlace where) {
    // Both tests are needed: a component flagged for destruction stays activated until the end of
    // the frame.
    if (!activated_ || IsDestroying()) {
        LogError("cannot start a routine on '" + name() + "': the component is inactive");
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), this, where);
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current(routine.scheduler_)) scheduler->Stop(routine.Id());
}

void Component::StopAllRoutines() { Engine::Current().routines().StopAllOf(this); }

}  // namespace rt
