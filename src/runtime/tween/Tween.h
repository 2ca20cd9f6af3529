// The caller's reference to a running tween: set it up with the chained setters right after
// creating it, test it, kill it. A handle to a tween that has finished or been killed, or whose
// engine has gone, tests inactive and ignores every call.
//
//   Tweens::LocalMoveX(piece, 300, 0.7f).SetEase(Ease::OutCirc).OnComplete([=] { Land(); });
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/tween/Easing.h"

namespace rt {

class Object;
class TweenSystem;

enum class LoopMode : uint8_t {
    Restart,  ///< each loop starts again from the start value
    Yoyo,     ///< every second loop runs backwards
};

struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend constexpr bool operator==(TweenId, TweenId) = default;
};

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(uint64_t system, TweenId id) : system_(system), id_(id) {}

    /// False once the tween has completed or been killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// True once the delay is over and the tween has taken its start value.
    bool IsStarted() const;
    TweenId Id() const { return id_; }

    /// Removes the tween. With `complete`, its value jumps to the end first and the completion
    /// runs now, inside this call; without, the completion never runs.
    void Kill(bool complete = false);
    /// Kill(true).
    void Complete() { Kill(true); }

    // Set-up, for right after creation; each returns the handle for chaining.
    TweenHandle& SetEase(Ease ease);
    /// Seconds before the tween starts and takes its start value.
    TweenHandle& SetDelay(float seconds);
    /// Number of runs; -1 loops for ever (and never completes).
    TweenHandle& SetLoops(int loops, LoopMode type = LoopMode::Restart);
    /// Runs on unscaled time: the global time scale does not slow or stop it.
    TweenHandle& SetUnscaled(bool unscaled = true);
    /// Ties the tween's life to `target`: it is killed, without completion, when the target is
    /// destroyed. Tweens of transforms are tied to their object already.
    TweenHandle& SetTarget(const Object* target);
    /// Called once when the tween ends by itself or by Kill(true).
    TweenHandle& OnComplete(std::function<void()> callback);
    /// Called after every change of the value.
    TweenHandle& OnUpdate(std::function<void()> callback);

    // Sequences only (Tweens::Sequence()); other tweens log an error and ignore these.
    /// Puts `tween` after everything in the sequence; the sequence drives it from now on.
    TweenHandle& Then(TweenHandle tween);
    /// Starts `tween` together with the last tween added.
    TweenHandle& With(TweenHandle tween);
    /// Starts `tween` at `seconds` after the sequence's start.
    TweenHandle& At(float seconds, TweenHandle tween);
    /// A pause of `seconds` before whatever comes next.
    TweenHandle& ThenWait(float seconds);
    /// Calls `callback` once the sequence reaches this point.
    TweenHandle& ThenCall(std::function<void()> callback);

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    TweenSystem* System() const;
    uint64_t system_ = 0;  // serial of the tween system that runs it
    TweenId id_{};
};

}  // namespace rt
