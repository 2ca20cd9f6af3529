/*
 * Stores tweens in reusable slots, moves them along in time and carries out the calls made on
 * handles. Step adds the frame's delta to each top-level tween and calls Advance, which sets the
 * value through Goto and then handles completion; a sequence passes its own position on to its
 * children through the same two methods. Ending a tween only marks its slot Done, and Compact
 * recycles such slots at the end of Step, so callbacks may create or kill tweens in the middle of
 * a frame. Handles reach a slot through Find, which compares generations to turn away stale ones.
 */
#include "runtime/tween/TweenSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "runtime/Engine.h"
#include "runtime/Log.h"
#include "runtime/animation/AnimationSystem.h"

namespace rt {
namespace {
// Starts at 1, so a default handle, whose serial is 0, matches no system.
uint64_t nextSerial = 1;
constexpr int64_t kForever = std::numeric_limits<int64_t>::max();
}  // namespace

struct TweenSystem::State {
    // A slot goes from Free to Live in Allocate, to Done in MarkDone and back to Free in Compact.
    enum class Phase : uint8_t { Free, Live, Done };
    // Starts at 1, so a default TweenId with generation 0 does not match a fresh slot.
    uint32_t generation = 1;
    Phase phase = Phase::Free;
    std::unique_ptr<TweenDriver> driver;
    ObjectId target{};
    bool hasTarget = false;
    bool unscaled = false;
    bool started = false;
    // Keeps onComplete from running twice; GotoChildren clears it when a child is moved back
    // before its end.
    bool completed = false;
    bool nested = false;  // driven by a sequence, not by the frame step
    bool sequence = false;
    LoopMode loopType = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    int64_t delayNs = 0;
    int64_t durationNs = 0;
    int64_t elapsedNs = 0;  // delay included
    int64_t createdFrame = 0;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    // Sequences: children with their start, the end of the last appended one, the last position.
    std::vector<Child> children;
    int64_t cursorNs = 0;
    int64_t lastStartNs = 0;
    // Below any valid position, so the first pass over the children counts as forwards.
    int64_t lastLocalNs = -1;
};

TweenSystem::TweenSystem(const FrameClock& clock) : clock_(clock), serial_(nextSerial++) {}
// Defined here because destroying slots_ needs the complete State type.
TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->animation().tweens() : nullptr;
}

TweenSystem* TweenSystem::Current(uint64_t serial) {
    TweenSystem* system = Current();
    return system && system->serial_ == serial ? system : nullptr;
}

// The slots are held by pointer, so the State returned stays at its address even when a callback
// makes slots_ grow.
TweenSystem::State* TweenSystem::Find(TweenId id) const {
    if (id.index >= slots_.size()) return nullptr;
    State* t = slots_[id.index].get();
    return t->generation == id.generation && t->phase == State::Phase::Live ? t : nullptr;
}

TweenHandle TweenSystem::Allocate(std::unique_ptr<TweenDriver> driver, int64_t durationNs) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<State>());
    }
    State& t = *slots_[index];
    // The generation must outlive the reset below: Compact has raised it, and falling back to 1
    // could make old handles match again.
    const uint32_t generation = t.generation;
    t = State{};
    t.generation = generation;
    t.phase = State::Phase::Live;
    t.driver = std::move(driver);
    t.durationNs = std::max<int64_t>(durationNs, 0);
    t.createdFrame = clock_.frame;
    active_.push_back(index);
    return TweenHandle(serial_, TweenId{index, generation});
}

TweenHandle TweenSystem::Create(std::unique_ptr<TweenDriver> driver, float seconds, const Object* target) {
    TweenHandle handle = Allocate(std::move(driver), SecondsToNs(seconds));
    if (target) handle.SetTarget(target);
    return handle;
}

TweenHandle TweenSystem::CreateSequence() {
    TweenHandle handle = Allocate(nullptr, 0);
    State& t = *Find(handle.Id());
    t.sequence = true;
    // The default OutQuad would bend the time of all the children; Linear passes it on unchanged.
    t.ease = Ease::Linear;
    return handle;
}

// A delay of 50 and 3 loops of 100 give 350.
int64_t TweenSystem::TotalNs(const State& t) {
    if (t.loops < 0) return kForever;
    return t.delayNs + t.durationNs * t.loops;
}

// Looks the target up by id instead of keeping a pointer, so a target that is gone is simply not
// found. A tween without a target counts as alive.
bool TweenSystem::TargetAlive(const State& t) const {
    if (!t.hasTarget) return true;
    const Object* target = ObjectTable::Get().Find(t.target);
    return target && !target->IsDestroying();
}

// Works out the value from the elapsed time alone, so a position can be reached from either
// direction. With no delay, a duration of 100 and 2 Yoyo loops, 130 is cycle 1 at 30, mirrored to
// 70, so progress is 0.7.
void TweenSystem::Goto(State& t, int64_t elapsedNs) {
    int64_t activeNs = elapsedNs - t.delayNs;
    if (activeNs < 0) {
        if (!t.started) return;
        activeNs = 0;  // a sequence rewound into this tween's delay
    }
    // Begin runs once per tween, even if a sequence rewinds it later, so the start value read the
    // first time is kept for further loops.
    if (!t.started) {
        t.started = true;
        if (t.driver) t.driver->Begin();
    }
    int64_t cycle = 0;
    int64_t localNs = t.durationNs;
    if (t.durationNs > 0) {
        cycle = activeNs / t.durationNs;
        localNs = activeNs % t.durationNs;
        // At the exact end the remainder is 0, which would throw a Restart tween back to its
        // start; this holds it at the end of its last cycle instead.
        if (t.loops >= 0 && cycle >= t.loops) {
            cycle = t.loops - 1;
            localNs = t.durationNs;
        }
    }
    if (t.loopType == LoopMode::Yoyo && cycle % 2 == 1) localNs = t.durationNs - localNs;
    // A tween without duration goes straight to its end, and the division is avoided.
    const float progress = t.durationNs > 0 ? static_cast<float>(static_cast<double>(localNs) / t.durationNs) : 1.0f;
    if (t.sequence) {
        // Linear sequences keep exact nanoseconds, so children end exactly where they should.
        if (t.ease != Ease::Linear)
            localNs = static_cast<int64_t>(static_cast<double>(Evaluate(t.ease, progress)) * t.durationNs);
        GotoChildren(t, localNs);
    } else if (t.driver) {
        t.driver->Apply(Evaluate(t.ease, progress));
    }
    if (t.onUpdate) t.onUpdate();
}

void TweenSystem::GotoChildren(State& sequence, int64_t localNs) {
    // Going backwards, later children are rewound first so earlier ones have the last word.
    const bool backwards = localNs < sequence.lastLocalNs;
    sequence.lastLocalNs = localNs;
    const std::vector<Child> children = sequence.children;  // callbacks may append
    const size_t n = children.size();
    for (size_t k = 0; k < n; ++k) {
        const Child& c = children[backwards ? n - 1 - k : k];
        State& child = *slots_[c.index];
        if (child.phase != State::Phase::Live) continue;
        if (!TargetAlive(child)) {
            MarkDone(child);
            continue;
        }
        // Arms the completion again once the child is placed before its end, so it can fire in a
        // later loop. A child that starts at 100 and lasts 50 is re-armed at sequence position
        // 120, since 20 is less than 50.
        if (localNs - c.startNs < TotalNs(child)) child.completed = false;
        Advance(child, localNs - c.startNs);
    }
}

// The value is written before the completion runs, so onComplete sees the final state. The phase
// is tested after Goto because onUpdate may have killed the tween.
void TweenSystem::Advance(State& t, int64_t elapsedNs) {
    Goto(t, elapsedNs);
    if (t.completed || t.phase != State::Phase::Live || elapsedNs < TotalNs(t)) return;
    // Set before the callback, so a Kill(true) from inside it does not complete the tween a second
    // time.
    t.completed = true;
    // A nested tween stays Live because its sequence may still rewind it; a top-level one is
    // already inactive when its callback runs.
    if (!t.nested) MarkDone(t);
    if (t.onComplete) {
        std::function<void()> callback = t.onComplete;  // it may kill or re-use this tween
        callback();
    }
}

// Changes only the phase, for a sequence's children too. The driver and callbacks are kept until
// Compact, as one of them may be running right now.
void TweenSystem::MarkDone(State& t) {
    t.phase = State::Phase::Done;
    for (const Child& c : t.children) MarkDone(*slots_[c.index]);
}

// Completing goes through Advance with the end time, so a tween still in its delay gets Begin and
// its final value first. If the target is gone, the tween ends without completion.
void TweenSystem::Kill(State& t, bool complete) {
    if (complete && !t.completed && TargetAlive(t)) {
        const bool nested = t.nested;
        t.nested = false;  // a killed child completes and leaves its sequence
        // An endless tween has no end, so it finishes at the end of a single run. Setting loops to
        // 1 also brings TotalNs down from kForever, without which Advance would not see the end as
        // reached.
        const int64_t end = t.loops < 0 ? t.delayNs + t.durationNs : TotalNs(t);
        if (t.loops < 0) t.loops = 1;
        Advance(t, end);
        t.nested = nested;
    }
    MarkDone(t);
}

void TweenSystem::Step(int64_t scaledDeltaNs, int64_t unscaledDeltaNs) {
    // Fixed before the loop, so tweens that callbacks append wait for a later step. Access is by
    // index because appending may move the storage of active_.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        State& t = *slots_[active_[i]];
        // Nested tweens are moved by their sequence; stepping them here as well would advance them
        // twice.
        if (t.phase != State::Phase::Live || t.nested || t.createdFrame == clock_.frame) continue;
        if (!TargetAlive(t)) {
            MarkDone(t);
            continue;
        }
        // Time adds up without rounding: a duration of 250 with deltas of 100 completes on the
        // third step, at 300, and Goto holds the value at the end.
        t.elapsedNs += t.unscaled ? unscaledDeltaNs : scaledDeltaNs;
        Advance(t, t.elapsedNs);
    }
    // Has to wait until the loop is over, since it removes entries from active_ and frees the
    // slots for reuse.
    Compact();
}

void TweenSystem::Compact() {
    std::erase_if(active_, [this](uint32_t index) {
        State& t = *slots_[index];
        if (t.phase == State::Phase::Live) return false;
        t.phase = State::Phase::Free;
        // Makes every handle to the finished tween miss in Find before the slot is given out
        // again.
        ++t.generation;
        t.driver.reset();
        t.onComplete = nullptr;
        t.onUpdate = nullptr;
        t.children.clear();
        free_.push_back(index);
        return true;
    });
}

int TweenSystem::KillAll(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    const size_t count = active_.size();  // not the tweens that completions start
    for (size_t i = 0; i < count; ++i) {
        // Kill only marks slots and does not shrink active_, so the indices up to count stay valid
        // while completions run.
        State& t = *slots_[active_[i]];
        if (t.phase != State::Phase::Live || !t.hasTarget || !(t.target == target->InstanceId())) continue;
        Kill(t, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    // Finished tweens that still wait for Compact are left out.
    for (uint32_t index : active_) n += slots_[index]->phase == State::Phase::Live;
    return n;
}

// Places a child and moves the cursor. Then with a tween of 100 starts at 0 and sets the cursor to
// 100; With and one of 150 also starts at 0 and moves it to 150; a further Then starts at 150. The
// child's length is read here, so its delay and loops must be set before it is added.
void TweenSystem::AddChild(State& sequence, TweenId id, int64_t startNs) {
    State* child = Find(id);
    if (!child || child == &sequence || child->nested || child->started) {
        LogError("a tween can join a sequence only once, before it starts");
        return;
    }
    // An endless child would have the length kForever, and adding its start to that would
    // overflow.
    if (child->loops < 0) {
        LogWarning("a tween looping for ever cannot be part of a sequence; it runs once");
        child->loops = 1;
    }
    child->nested = true;
    startNs = std::max<int64_t>(startNs, 0);
    sequence.children.push_back(Child{id.index, startNs});
    sequence.lastStartNs = startNs;
    // A child placed early with At does not pull the cursor back.
    sequence.cursorNs = std::max(sequence.cursorNs, startNs + TotalNs(*child));
    sequence.durationNs = std::max(sequence.durationNs, sequence.cursorNs);
}

// ---- the handle ------------------------------------------------------------------------------

TweenSystem* TweenHandle::System() const { return TweenSystem::Current(system_); }

bool TweenHandle::IsActive() const {
    TweenSystem* s = System();
    return s && s->Find(id_);
}

bool TweenHandle::IsStarted() const {
    TweenSystem* s = System();
    const TweenSystem::State* t = s ? s->Find(id_) : nullptr;
    return t && t->started;
}

void TweenHandle::Kill(bool complete) {
    if (TweenSystem* s = System())
        if (TweenSystem::State* t = s->Find(id_)) s->Kill(*t, complete);
}

// The arguments use the local names s and t that the macro declares. It is variadic so that commas
// inside a block are accepted; an inactive handle skips the action but still returns itself, so
// chains go on.
#define BRIM_TWEEN_SET(...)                                    \
    if (TweenSystem* s = System())                             \
        if (TweenSystem::State* t = s->Find(id_)) __VA_ARGS__; \
    return *this

TweenHandle& TweenHandle::SetEase(Ease ease) { BRIM_TWEEN_SET(t->ease = ease); }
TweenHandle& TweenHandle::SetDelay(float seconds) { BRIM_TWEEN_SET(t->delayNs = std::max<int64_t>(SecondsToNs(seconds), 0)); }
TweenHandle& TweenHandle::SetLoops(int loops, LoopMode type) {
    BRIM_TWEEN_SET({
        t->loops = loops < 0 ? -1 : loops;
        t->loopType = type;
    });
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) { BRIM_TWEEN_SET(t->unscaled = unscaled); }
TweenHandle& TweenHandle::SetTarget(const Object* target) {
    BRIM_TWEEN_SET({
        t->hasTarget = target != nullptr;
        t->target = target ? target->InstanceId() : ObjectId{};
    });
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) { BRIM_TWEEN_SET(t->onComplete = std::move(callback)); }
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) { BRIM_TWEEN_SET(t->onUpdate = std::move(callback)); }

#define BRIM_SEQUENCE_SET(...)                                          \
    if (TweenSystem* s = System())                                      \
        if (TweenSystem::State* t = s->Find(id_)) {                     \
            if (!t->sequence) LogError("only a sequence takes children"); \
            else __VA_ARGS__;                                           \
        }                                                               \
    return *this

TweenHandle& TweenHandle::Then(TweenHandle tween) { BRIM_SEQUENCE_SET(s->AddChild(*t, tween.id_, t->cursorNs)); }
TweenHandle& TweenHandle::With(TweenHandle tween) { BRIM_SEQUENCE_SET(s->AddChild(*t, tween.id_, t->lastStartNs)); }
TweenHandle& TweenHandle::At(float seconds, TweenHandle tween) {
    BRIM_SEQUENCE_SET(s->AddChild(*t, tween.id_, SecondsToNs(seconds)));
}
// Extends the duration too, so a pause at the end counts: 100 followed by a wait of 50 lasts 150.
// The last start is unchanged, so With still joins the last tween added and not the end of the
// pause.
TweenHandle& TweenHandle::ThenWait(float seconds) {
    BRIM_SEQUENCE_SET({
        t->cursorNs += std::max<int64_t>(SecondsToNs(seconds), 0);
        t->durationNs = std::max(t->durationNs, t->cursorNs);
    });
}
// The callback becomes the completion of a child with no driver and no length, which completes as
// soon as the sequence reaches its start. A following With starts at that same point.
TweenHandle& TweenHandle::ThenCall(std::function<void()> callback) {
    BRIM_SEQUENCE_SET({
        TweenHandle call = s->Allocate(nullptr, 0);
        call.OnComplete(std::move(callback));
        s->AddChild(*s->Find(id_), call.id_, s->Find(id_)->cursorNs);
    });
}

#undef BRIM_SEQUENCE_SET
#undef BRIM_TWEEN_SET

}  // namespace rt
