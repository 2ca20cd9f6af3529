// Awaited results on the main thread: a Task<T> is either a coroutine of its own (it starts at
// once and runs hostless until it returns) or the consumer side of a TaskSource<T>, completed by
// whoever produces the value (a popup closing, a download arriving). Awaiters resume at the next
// resume point of the frame, never inside the code that completed the task.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/Routine.h"

namespace rt {

namespace detail {

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState {
    uint64_t scheduler = RoutineScheduler::Current() ? RoutineScheduler::Current()->Serial() : 0;
    bool done = false;
    bool cancelled = false;
    std::optional<TaskValue<T>> value;
    std::vector<std::variant<RoutineId, std::function<void()>>> waiters;
    int sources = 0;

    void Complete(std::optional<TaskValue<T>> result) {
        if (done) return;
        done = true;
        cancelled = !result.has_value();
        value = std::move(result);
        auto pending = std::move(waiters);
        RoutineScheduler* runner = RoutineScheduler::Current(scheduler);
        if (!runner) return;  // its engine has gone: nobody is left to resume
        for (auto& waiter : pending) {
            if (auto* id = std::get_if<RoutineId>(&waiter)) runner->Wake(*id);
            else runner->Defer(std::move(std::get<std::function<void()>>(waiter)));
        }
    }
};

struct TaskStart {
    SourcePlace where;
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) const {
        if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->Adopt(h, h.promise(), where);
        return false;  // keep running: a task starts at once
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskPromiseBase : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    Task<T> get_return_object();
    TaskStart initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept {
        PromiseBase::unhandled_exception();
        state->Complete(std::nullopt);
    }
    ~TaskPromiseBase() { state->Complete(std::nullopt); }  // a frame destroyed early is a cancel
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    void return_value(T value) { this->state->Complete(std::move(value)); }
};
template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() { state->Complete(std::monostate{}); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->done; }
    bool IsCancelled() const { return state_ && state_->done && state_->cancelled; }

    /// Runs `action` (with the result, when there is one) once the task is done, at the next
    /// resume point; a cancelled task gives a default result.
    template <class F>
    void Then(F action) const {
        if (!state_) return;
        auto run = [state = state_, action = std::move(action)]() mutable {
            if constexpr (std::is_void_v<T>) action();
            else action(state->value ? *state->value : T{});
        };
        if (state_->done) {
            if (RoutineScheduler* runner = RoutineScheduler::Current(state_->scheduler)) runner->Defer(std::move(run));
        } else {
            state_->waiters.emplace_back(std::function<void()>(std::move(run)));
        }
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;
        bool await_ready() const noexcept { return !state || state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            state->waiters.emplace_back(h.promise().id);
            h.promise().scheduler->WaitExternal(h.promise().id);
        }
        /// The result, or a default value when the task was cancelled.
        T await_resume() const {
            if constexpr (!std::is_void_v<T>) return state && state->value ? *state->value : T{};
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{state_}; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return Task<T>(state);
}

/// The producer side of a Task: complete it once; the last source to go away cancels it.
template <class T = void>
class TaskSource {
public:
    TaskSource() : state_(std::make_shared<detail::TaskState<T>>()) { ++state_->sources; }
    TaskSource(const TaskSource& other) : state_(other.state_) { ++state_->sources; }
    TaskSource& operator=(const TaskSource&) = delete;
    ~TaskSource() {
        if (--state_->sources == 0) state_->Complete(std::nullopt);
    }

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->done; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        state_->Complete(detail::TaskValue<T>(std::move(value)));
    }
    template <class U = T>
        requires std::is_void_v<U>
    void SetResult() {
        state_->Complete(std::monostate{});
    }
    void Cancel() { state_->Complete(std::nullopt); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace rt
