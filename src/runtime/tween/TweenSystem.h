// Runs every tween of one engine, once per frame in the tween-and-animation phase of the loop
// (after routines, before late update). Main thread only.
//
// Timing is kept in integer nanoseconds of the engine's clocks, so a tween of d seconds
// completes in the first frame whose accumulated delta reaches d, the same in tests and play.
// A tween created during a frame is first advanced in the next frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/FrameClock.h"
#include "runtime/Object.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenDriver.h"

namespace rt {

class TweenSystem {
public:
    explicit TweenSystem(const FrameClock& clock);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The tween system of the running engine, or nullptr.
    static TweenSystem* Current();
    /// The current system if its serial is `serial`; a handle kept past its engine finds none.
    static TweenSystem* Current(uint64_t serial);
    uint64_t Serial() const { return serial_; }

    /// A tween of `seconds` that drives `driver`, tied to `target` when one is given.
    TweenHandle Create(std::unique_ptr<TweenDriver> driver, float seconds, const Object* target);
    /// An empty sequence; fill it with Then, With, At, intervals and callbacks.
    TweenHandle CreateSequence();

    /// Advances every running tween by the frame's deltas; completions run inside.
    void Step(int64_t scaledDeltaNs, int64_t unscaledDeltaNs);

    /// Kills every tween tied to `target`; returns how many.
    int KillAll(const Object* target, bool complete = false);
    /// Running tweens, sequences and their children included.
    int ActiveCount() const;

private:
    friend class TweenHandle;
    struct State;
    struct Child {
        uint32_t index;
        int64_t startNs;
    };

    State* Find(TweenId id) const;
    TweenHandle Allocate(std::unique_ptr<TweenDriver> driver, int64_t durationNs);
    static int64_t TotalNs(const State& t);
    bool TargetAlive(const State& t) const;
    void Goto(State& t, int64_t elapsedNs);
    void GotoChildren(State& sequence, int64_t localNs);
    /// Moves `t` to `elapsedNs` and completes it when that is its end.
    void Advance(State& t, int64_t elapsedNs);
    void Kill(State& t, bool complete);
    void MarkDone(State& t);
    void AddChild(State& sequence, TweenId child, int64_t startNs);
    void Compact();

    const FrameClock& clock_;
    std::vector<std::unique_ptr<State>> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;
    uint64_t serial_;
};

}  // namespace rt
