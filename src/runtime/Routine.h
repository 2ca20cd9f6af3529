// Routines: C++20 coroutines that continue across frames, hosted by a component or, for tasks,
// by nobody. The scheduler that drives them lives in RoutineScheduler.h.
//
//   Routine Blink(Handle<Sprite> s) {
//       while (s) { s->Toggle(); co_await WaitForSeconds(0.5f); }
//   }
//   host->StartRoutine(Blink(sprite));
//
// Waits: NextFrame, WaitForFixedUpdate, WaitForSeconds (scaled time), WaitForSecondsRealtime,
// WaitUntil / WaitWhile (checked once per frame), another Routine or RoutineHandle (until it
// ends, finished or stopped), a Task<T> (until it has a result or is cancelled).
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "runtime/SourcePlace.h"

namespace rt {

class RoutineScheduler;

/// Identifies one running routine; a stale id names nothing.
struct RoutineId {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend constexpr bool operator==(RoutineId, RoutineId) = default;
};

namespace detail {

struct PromiseBase {
    RoutineScheduler* scheduler = nullptr;
    RoutineId id{};
    void unhandled_exception() noexcept;
};

// Final point of every coroutine: tell the scheduler, which frees the frame.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace detail

/// A routine's coroutine object. It does nothing until started by a host or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Awaiting a routine starts it on the awaiter's host and resumes the awaiter when it ends.
    struct Awaiter;
    Awaiter operator co_await() && noexcept;

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    std::coroutine_handle<promise_type> handle_;
};

/// The caller's reference to a started routine: stop it, test it, or wait for it to end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(uint64_t scheduler, RoutineId id) : scheduler_(scheduler), id_(id) {}
    /// False once the routine has ended, and after its engine has gone.
    bool IsRunning() const;
    RoutineId Id() const { return id_; }
    explicit operator bool() const { return IsRunning(); }

    struct Awaiter;
    Awaiter operator co_await() const noexcept;

private:
    friend class RoutineScheduler;
    friend class Component;
    uint64_t scheduler_ = 0;  // serial of the scheduler that runs it
    RoutineId id_{};
};

/// Resumes in the next frame, after the frame update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const noexcept {}
};

/// Resumes after the next fixed step's updates.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const noexcept {}
};

/// Resumes once this many seconds of scaled time have passed; zero or less still waits a frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const noexcept {}
};

/// As WaitForSeconds, on unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first frame, from the next one on, in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
};

/// Resumes in the first frame, from the next one on, in which the predicate fails.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
};

}  // namespace rt

#include "runtime/RoutineScheduler.h"
