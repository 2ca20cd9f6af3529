// Drives every routine and task coroutine of one engine: where each waits, when it resumes, and
// what stops it. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "runtime/FrameClock.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/SourcePlace.h"

namespace rt {

class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// The scheduler of the running engine, which hosts tasks.
    static RoutineScheduler* Current();
    /// The scheduler with this serial if it is the current one; serials are never reused, so a
    /// reference kept past its engine finds nothing.
    static RoutineScheduler* Current(uint64_t serial);
    uint64_t Serial() const { return serial_; }

    /// Starts `routine` on `host` (nullptr: hostless) and runs it up to its first wait.
    RoutineHandle Start(Routine routine, Component* host, SourcePlace where);
    /// Ends the routine; one that stops itself ends at its next wait. What awaits it resumes.
    void Stop(RoutineId id);
    void StopAllOf(const Component* host);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    size_t RunningCount() const { return entries_.size() - free_.size(); }

    /// Resumes the routines that wait for a fixed step.
    void RunFixedStep();
    /// Resumes the routines whose frame, time or predicate wait is over, and those woken by
    /// completions, in the order they were woken.
    void RunFrame();

    // Used by the awaiters and task states.
    void WaitFrame(RoutineId id);
    void WaitFixed(RoutineId id);
    void WaitTime(RoutineId id, float seconds, bool realtime);
    void WaitPredicate(RoutineId id, std::function<bool()> predicate, bool until);
    void WaitExternal(RoutineId id);
    /// Starts `child` on the host of `parent`; true when the parent must wait for it.
    bool StartChild(RoutineId parent, std::coroutine_handle<Routine::promise_type> child);
    /// Makes `waiter` wait until `target` ends; false when it has already ended.
    bool WaitRoutine(RoutineId waiter, RoutineId target);
    /// Registers a task coroutine that is already running; it has no host.
    void Adopt(std::coroutine_handle<> handle, detail::PromiseBase& promise, SourcePlace where);
    /// Marks a waiting routine ready; it resumes at the next resume point.
    void Wake(RoutineId id);
    /// Runs `action` at the next resume point, beside woken routines.
    void Defer(std::function<void()> action);
    /// Called by a coroutine's final step: frees it and wakes what awaits it.
    void Finished(RoutineId id);
    /// Logs a failure of a routine with the place it was started from.
    void ReportFailure(RoutineId id, const char* what);

private:
    enum class Wait : uint8_t { Free, Running, Frame, Fixed, Time, RealTime, Predicate, Child, External, Ready };

    struct Entry {
        std::coroutine_handle<> handle;
        Handle<Component> host;
        bool hosted = false;
        Wait wait = Wait::Free;
        bool running = false;
        bool stopRequested = false;
        uint32_t generation = 1;
        int64_t stampFrame = 0;
        int64_t wakeNs = 0;
        RoutineId awaited{};
        std::vector<RoutineId> waiters;
        std::function<bool()> predicate;
        bool until = true;
        SourcePlace where;
    };

    Entry* Find(RoutineId id);
    const Entry* Find(RoutineId id) const;
    RoutineId Allocate(std::coroutine_handle<> handle, Component* host, SourcePlace where);
    void Free(RoutineId id);
    void Resume(RoutineId id);
    void Suspend(RoutineId id, Wait wait);
    void WakeWaiters(std::vector<RoutineId> waiters);
    void DrainReady();
    bool TestPredicate(RoutineId id);

    const FrameClock& clock_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    std::vector<RoutineId> fixedWaiters_;
    std::deque<std::function<void()>> ready_;
    RoutineScheduler* previous_ = nullptr;
    uint64_t serial_;
};

// ---- awaiter bodies -------------------------------------------------------------------------

template <class P>
void detail::FinalAwaiter::await_suspend(std::coroutine_handle<P> h) const noexcept {
    PromiseBase& promise = h.promise();
    if (promise.scheduler) promise.scheduler->Finished(promise.id);
    else h.destroy();
}

struct Routine::Awaiter {
    std::coroutine_handle<promise_type> child;
    ~Awaiter() {
        if (child) child.destroy();
    }
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) {
        auto& promise = parent.promise();
        return promise.scheduler->StartChild(promise.id, std::exchange(child, {}));
    }
    void await_resume() const noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && noexcept { return Awaiter{Release()}; }

struct RoutineHandle::Awaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return !target.IsRunning(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> waiter) {
        auto& promise = waiter.promise();
        return promise.scheduler->WaitRoutine(promise.id, target.id_);
    }
    void await_resume() const noexcept {}
};
inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const noexcept { return Awaiter{*this}; }
inline bool RoutineHandle::IsRunning() const {
    const RoutineScheduler* scheduler = RoutineScheduler::Current(scheduler_);
    return scheduler && scheduler->IsRunning(id_);
}

template <class P>
void NextFrame::await_suspend(std::coroutine_handle<P> h) const {
    h.promise().scheduler->WaitFrame(h.promise().id);
}
template <class P>
void WaitForFixedUpdate::await_suspend(std::coroutine_handle<P> h) const {
    h.promise().scheduler->WaitFixed(h.promise().id);
}
template <class P>
void WaitForSeconds::await_suspend(std::coroutine_handle<P> h) const {
    h.promise().scheduler->WaitTime(h.promise().id, seconds, false);
}
template <class P>
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<P> h) const {
    h.promise().scheduler->WaitTime(h.promise().id, seconds, true);
}
template <class P>
void WaitUntil::await_suspend(std::coroutine_handle<P> h) {
    h.promise().scheduler->WaitPredicate(h.promise().id, std::move(predicate), true);
}
template <class P>
void WaitWhile::await_suspend(std::coroutine_handle<P> h) {
    h.promise().scheduler->WaitPredicate(h.promise().id, std::move(predicate), false);
}

}  // namespace rt
