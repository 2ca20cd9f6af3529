/*
 * Drives coroutines across frames: each one holds a slot in entries_, and the wait state stored
 * there decides who resumes it. Start runs a routine to its first wait; after that RunFrame
 * resumes frame, time and predicate waits, RunFixedStep the fixed-step ones, and Wake those held
 * by another routine or an outside event. Wakes are queued in ready_ and run by DrainReady, not
 * nested inside the caller. Running a coroutine can start others and so move the entries, which is
 * why ids, not Entry references, are carried across a resume.
 */
#include "runtime/RoutineScheduler.h"

#include <cmath>
#include <exception>
#include <string>

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"

namespace rt {
namespace {

RoutineScheduler*& CurrentScheduler() {
    static RoutineScheduler* current = nullptr;
    return current;
}

std::string Where(const SourcePlace& where) {
    return std::string(where.file) + ":" + std::to_string(where.line);
}

}  // namespace

void detail::PromiseBase::unhandled_exception() noexcept {
    const char* what = "unknown exception";
    try {
        // Rethrows the exception in flight to learn its type. The report is made inside the
        // handler because the text of what() lives only as long as the exception.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
        if (scheduler) scheduler->ReportFailure(id, what);
        return;
    } catch (...) {
    }
    if (scheduler) scheduler->ReportFailure(id, what);
}

RoutineScheduler::RoutineScheduler(const FrameClock& clock) : clock_(clock), previous_(CurrentScheduler()) {
    static uint64_t nextSerial = 0;
    // Serials start at 1, so a default RoutineHandle, whose serial is 0, matches no scheduler.
    serial_ = ++nextSerial;
    CurrentScheduler() = this;
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
    if (CurrentScheduler() == this) CurrentScheduler() = previous_;
}

RoutineScheduler* RoutineScheduler::Current() { return CurrentScheduler(); }

RoutineScheduler* RoutineScheduler::Current(uint64_t serial) {
    RoutineScheduler* current = CurrentScheduler();
    return current && current->serial_ == serial ? current : nullptr;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    if (id.index >= entries_.size()) return nullptr;
    Entry& e = entries_[id.index];
    // The generation tells a slot's present routine from earlier ones: after slot 3 is freed at
    // generation 5, id {3, 5} finds nothing even once the slot is reused at 6.
    return e.wait != Wait::Free && e.generation == id.generation ? &e : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

bool RoutineScheduler::IsRunning(RoutineId id) const { return Find(id) != nullptr; }

RoutineId RoutineScheduler::Allocate(std::coroutine_handle<> handle, Component* host, SourcePlace where) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e.handle = handle;
    e.host = host;
    e.hosted = host != nullptr;
    e.wait = Wait::Running;
    e.running = false;
    e.stopRequested = false;
    e.awaited = {};
    e.waiters.clear();
    e.predicate = nullptr;
    e.where = where;
    if (host) ++host->routineCount_;
    return {index, e.generation};
}

void RoutineScheduler::Free(RoutineId id) {
    Entry& e = entries_[id.index];
    // `hosted` records that a host was given at the start; the host itself may be gone by now, and
    // then there is no count to lower.
    if (e.hosted)
        if (Component* host = e.host.Get()) --host->routineCount_;
    e.wait = Wait::Free;
    e.handle = {};
    e.host.Reset();
    e.predicate = nullptr;
    ++e.generation;
    free_.push_back(id.index);
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* host, SourcePlace where) {
    auto handle = routine.Release();
    if (!handle) return {};
    handle.promise().scheduler = this;
    const RoutineId id = Allocate(handle, host, where);
    // The promise needs its id before the first resume, since a failure in that first run is
    // reported through it.
    handle.promise().id = id;
    Resume(id);
    DrainReady();
    // The id may already be stale here, if the routine ended without waiting.
    return {serial_, id};
}

void RoutineScheduler::Adopt(std::coroutine_handle<> handle, detail::PromiseBase& promise, SourcePlace where) {
    promise.scheduler = this;
    promise.id = Allocate(handle, nullptr, where);
}

// Returns true when the parent must stay suspended, false when the child already ended in its
// first run or the parent no longer exists. The child takes over the parent's host and start
// place, so its failures are reported under the latter.
bool RoutineScheduler::StartChild(RoutineId parent, std::coroutine_handle<Routine::promise_type> child) {
    Entry* p = Find(parent);
    if (!p) {
        child.destroy();
        return false;
    }
    Component* host = p->hosted ? p->host.Get() : nullptr;
    child.promise().scheduler = this;
    const RoutineId id = Allocate(child, host, entries_[parent.index].where);
    child.promise().id = id;
    Resume(id);
    return WaitRoutine(parent, id);
}

bool RoutineScheduler::WaitRoutine(RoutineId waiter, RoutineId target) {
    Entry* t = Find(target);
    if (!t || target == waiter) return false;
    t->waiters.push_back(waiter);
    Entry& w = entries_[waiter.index];
    w.awaited = target;
    Suspend(waiter, Wait::Child);
    return true;
}

void RoutineScheduler::Suspend(RoutineId id, Wait wait) {
    Entry& e = entries_[id.index];
    e.wait = wait;
    // RunFrame skips entries stamped with the current frame, so even a zero-length wait lasts
    // until the next one.
    e.stampFrame = clock_.frame;
}

void RoutineScheduler::WaitFrame(RoutineId id) { Suspend(id, Wait::Frame); }

void RoutineScheduler::WaitFixed(RoutineId id) {
    Suspend(id, Wait::Fixed);
    fixedWaiters_.push_back(id);
}

void RoutineScheduler::WaitTime(RoutineId id, float seconds, bool realtime) {
    Suspend(id, realtime ? Wait::RealTime : Wait::Time);
    // Zero, negative and NaN durations all fail the comparison and give a span of 0.
    const int64_t span = seconds > 0 ? SecondsToNs(seconds) : 0;
    entries_[id.index].wakeNs = (realtime ? clock_.unscaledNs : clock_.scaledNs) + span;
}

void RoutineScheduler::WaitPredicate(RoutineId id, std::function<bool()> predicate, bool until) {
    Suspend(id, Wait::Predicate);
    Entry& e = entries_[id.index];
    e.predicate = std::move(predicate);
    e.until = until;
}

void RoutineScheduler::WaitExternal(RoutineId id) { Suspend(id, Wait::External); }

void RoutineScheduler::Wake(RoutineId id) {
    Entry* e = Find(id);
    // A second wake finds the state already Ready and is dropped, so one wait is resumed once.
    if (!e || (e->wait != Wait::External && e->wait != Wait::Child)) return;
    e->wait = Wait::Ready;
    e->awaited = {};
    ready_.push_back([this, id] {
        // Checked again because the routine may be stopped between being queued and being run.
        if (const Entry* r = Find(id); r && r->wait == Wait::Ready) Resume(id);
    });
}

void RoutineScheduler::Defer(std::function<void()> action) { ready_.push_back(std::move(action)); }

void RoutineScheduler::WakeWaiters(std::vector<RoutineId> waiters) {
    for (RoutineId w : waiters) Wake(w);
}

void RoutineScheduler::Resume(RoutineId id) {
    Entry& e = entries_[id.index];
    e.wait = Wait::Running;
    // While this is set, Stop only records the request, because the frame cannot be destroyed
    // while it executes; the request is carried out below, once the coroutine has suspended.
    e.running = true;
    e.predicate = nullptr;
    const std::coroutine_handle<> handle = e.handle;
    handle.resume();
    // The routine may have finished (its entry freed) or asked to stop itself meanwhile.
    if (Entry* after = Find(id)) {
        after->running = false;
        if (after->stopRequested) Stop(id);
    }
}

void RoutineScheduler::Finished(RoutineId id) {
    Entry& e = entries_[id.index];
    std::vector<RoutineId> waiters = std::move(e.waiters);
    const std::coroutine_handle<> handle = e.handle;
    // Freed before the frame is destroyed, so local destructors that use this id find no routine.
    // The waiters were moved out first and are woken last.
    Free(id);
    handle.destroy();
    WakeWaiters(std::move(waiters));
}

void RoutineScheduler::Stop(RoutineId id) {
    Entry* e = Find(id);
    if (!e) return;
    if (e->running) {
        e->stopRequested = true;
        return;
    }
    // Stopping a routine also stops the one it is waiting for. By then its own slot is free, so
    // the child's attempt to wake it does nothing.
    const RoutineId child = e->wait == Wait::Child ? e->awaited : RoutineId{};
    std::vector<RoutineId> waiters = std::move(e->waiters);
    const std::coroutine_handle<> handle = e->handle;
    Free(id);
    // Destroying the frame runs the routine's local destructors, which may start or stop others.
    handle.destroy();
    Stop(child);
    WakeWaiters(std::move(waiters));
}

void RoutineScheduler::StopAllOf(const Component* host) {
    if (!host || host->routineCount_ == 0) return;
    // The host's count ends the scan early; a routine that is executing is only flagged and keeps
    // its count until it suspends.
    for (uint32_t i = 0; i < entries_.size() && host->routineCount_ > 0; ++i) {
        const Entry& e = entries_[i];
        if (e.wait != Wait::Free && e.hosted && e.host.Get() == host) Stop({i, e.generation});
    }
}

void RoutineScheduler::StopAll() {
    ready_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.wait == Wait::Free) continue;
        // Cleared so that Stop destroys the frame now instead of deferring.
        e.running = false;
        Stop({i, e.generation});
    }
    // Stopping routines wakes their waiters, which queues new actions.
    ready_.clear();
}

void RoutineScheduler::ReportFailure(RoutineId id, const char* what) {
    const Entry* e = Find(id);
    LogError(std::string("routine started at ") + (e ? Where(e->where) : std::string("?")) + " failed: " + what);
}

void RoutineScheduler::DrainReady() {
    while (!ready_.empty()) {
        std::function<void()> next = std::move(ready_.front());
        ready_.pop_front();
        next();
    }
}

void RoutineScheduler::RunFixedStep() {
    std::vector<RoutineId> waiting;
    // Emptying the list first makes a routine that waits again during this step wait for the next
    // one. Ids of stopped routines stay listed and are skipped by the lookup.
    waiting.swap(fixedWaiters_);
    for (RoutineId id : waiting) {
        if (const Entry* e = Find(id); e && e->wait == Wait::Fixed) Resume(id);
        DrainReady();
    }
}

bool RoutineScheduler::TestPredicate(RoutineId id) {
    // The predicate runs game code, which may start routines (moving the entries) or stop this one.
    std::function<bool()> predicate = std::move(entries_[id.index].predicate);
    const bool until = entries_[id.index].until;
    // With `until` true the wait ends when the predicate gives true, with `until` false when it
    // gives false.
    const bool due = predicate() == until;
    Entry* e = Find(id);
    if (!e || e->wait != Wait::Predicate) return false;
    if (!due) e->predicate = std::move(predicate);
    return due;
}

void RoutineScheduler::RunFrame() {
    DrainReady();
    const int64_t frame = clock_.frame;
    // Entries started during this scan are stamped with this frame and wait for the next one.
    const size_t count = entries_.size();
    for (uint32_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        // A wait begun in frame 7 is skipped throughout frame 7 and first considered in frame 8.
        if (e.stampFrame >= frame) continue;
        const RoutineId id{i, e.generation};
        bool due;
        switch (e.wait) {
            case Wait::Frame: due = true; break;
            case Wait::Time: due = clock_.scaledNs >= e.wakeNs; break;
            case Wait::RealTime: due = clock_.unscaledNs >= e.wakeNs; break;
            case Wait::Predicate: due = TestPredicate(id); break;
            // Fixed, child, external and ready waits are resumed elsewhere.
            default: due = false; break;
        }
        if (!due) continue;
        Resume(id);
        DrainReady();
    }
}

}  // namespace rt
