/*
 * Drives the tween system through a headless engine with simulated time and checks when tweens
 * start, move, finish and call back. Tests build tweens with the static `Tweens` functions, step
 * the clock with `AdvanceFrames` or `Advance`, then compare values and logged events. The
 * simulated frame is a 60th of a second, so one second is 60 frames, and many expected numbers
 * rest on that. The fixture supplies a float to animate and an event log, which lambdas reach by
 * pointer or reference, so the captured variables must outlive the frames that run them.
 */
#include "runtime/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/Transform.h"
#include "runtime/animation/AnimationSystem.h"
#include "runtime/tween/Tweens.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::Ease;
using rt::TweenHandle;
using rt::Tweens;
using rt::Vec3;

class TweenSystemTest : public brimtest::HeadlessFixture {
protected:
    // A float that tweens write to, and a log of what happened in which frame.
    float value = 0;
    std::vector<std::string> events;
    // Passes no start value: the tween gets it through the getter, which lets tests change `value`
    // before the tween starts. The returned handle can be chained with further settings.
    TweenHandle FloatTo(float to, float seconds) {
        return Tweens::Float([this] { return value; }, [this](float v) { value = v; }, to, seconds);
    }
    // The frame number is read when the callback runs, not when `Note` is called, so an entry such
    // as "done@60" tells the frame of the completion. `what` is captured by copy because the
    // callback outlives this call.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(rt::Time::frameCount())); };
    }
    int Frame() const { return rt::Time::frameCount(); }
};

TEST_F(TweenSystemTest, CompletesAfterItsDurationOfSimulatedTimeAndStartsInTheNextFrame) {
    // Taken before the tween exists. The tween first moves in frame start + 1, so its 60th step
    // falls in frame start + 60.
    const int start = Frame();
    TweenHandle t = FloatTo(10, 1.0f).SetEase(Ease::Linear).OnComplete(Note("done"));
    EXPECT_EQ(value, 0);
    AdvanceFrames(30);
    EXPECT_NEAR(value, 5, 1e-4);
    // Brings the total to 59 frames, one short of the full second, to catch a tween that ends a
    // frame early.
    AdvanceFrames(29);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(events.empty());
    AdvanceFrames(1);
    // Exact on purpose: the last step must land on the end value itself, not on a sum of small
    // steps.
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"done@" + std::to_string(start + 60)}));
    AdvanceFrames(5);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenSystemTest, DelayReadsTheStartValueOnlyWhenTheTweenStarts) {
    TweenHandle t = FloatTo(10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    AdvanceFrames(15);
    EXPECT_FALSE(t.IsStarted());
    EXPECT_EQ(value, 0);
    value = 6;  // changed during the delay: the tween starts from here
    // The first 15 of these frames use up the rest of the 30-frame delay, and the other 15 are
    // half of the tween. Halfway from 6 to 10 is 8; a start value read at creation would give 5.
    AdvanceFrames(30);
    EXPECT_TRUE(t.IsStarted());
    EXPECT_NEAR(value, 8, 1e-3);
    AdvanceFrames(15);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenSystemTest, LoopsRestartOrYoyoAndInfiniteLoopsNeverComplete) {
    struct Case {
        rt::LoopMode type;
        int loops;
        float afterOneAndAHalf, atEnd;
    };
    // At 1.5 s both modes read 5, Restart on its way up again and Yoyo on its way back, so only
    // the end value tells them apart. A Yoyo with an even number of loops ends at its start, with
    // an odd number at its target.
    for (const Case& c : {Case{rt::LoopMode::Restart, 2, 5, 10}, Case{rt::LoopMode::Yoyo, 2, 5, 0},
                          Case{rt::LoopMode::Yoyo, 3, 5, 10}}) {
        SCOPED_TRACE(c.loops);
        value = 0;
        int completions = 0;
        FloatTo(10, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        Advance(1.5);
        EXPECT_NEAR(value, c.afterOneAndAHalf, 1e-3);
        Advance(c.loops - 1.5);
        EXPECT_NEAR(value, c.atEnd, 1e-4);
        // One completion for the whole tween, not one for each loop.
        EXPECT_EQ(completions, 1);
    }
    int completions = 0;
    TweenHandle forever = FloatTo(1, 0.1f).SetLoops(-1).OnComplete([&] { ++completions; });
    // Fifty rounds of 0.1 s, enough for a wrongly counted loop to show.
    Advance(5);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenSystemTest, KillWithOrWithoutCompleting) {
    struct Case {
        const char* name;
        bool complete;
        float value;
        int completions;
    };
    // A quarter of the way to 10 is 2.5, where a plain kill leaves the value. Completing jumps to
    // 10 and calls back once.
    for (const Case& c : {Case{"kill", false, 2.5f, 0}, Case{"kill and complete", true, 10, 1}}) {
        SCOPED_TRACE(c.name);
        value = 0;
        int completions = 0;
        TweenHandle t = FloatTo(10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Advance(0.25);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_NEAR(value, c.value, 1e-3);
        EXPECT_EQ(completions, c.completions);  // called inside Kill, not later
        t.Kill(true);                            // a dead handle ignores everything
        // Adding 100 makes it obvious if a dead handle were to accept a new callback.
        t.SetDelay(1).OnComplete([&] { completions += 100; });
        Advance(2);
        EXPECT_NEAR(value, c.value, 1e-3);
        EXPECT_EQ(completions, c.completions);
    }
    // A tween that kills itself from its own update stops at once.
    TweenHandle self;
    // `self` is captured by reference because it is assigned only after the whole chain is built.
    // The update first runs in a later frame, when the handle is already set.
    self = FloatTo(100, 1.0f).OnUpdate([&] { self.Kill(); }).OnComplete(Note("never"));
    AdvanceFrames(3);
    EXPECT_FALSE(self.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(problems().empty());
}

TEST_F(TweenSystemTest, TweensDieWithTheirTargetWithoutCompleting) {
    auto* go = rt::GameObject::Create("piece");
    // Tied to the object through its transform, with no `SetTarget`. The float tween below knows
    // only two lambdas, so it has to name its target.
    TweenHandle move = Tweens::LocalMoveX(go->transform(), 100, 1.0f).OnComplete(Note("move"));
    TweenHandle tied = FloatTo(5, 1.0f).SetTarget(go).OnComplete(Note("tied"));
    TweenHandle free = FloatTo(5, 1.0f);
    AdvanceFrames(10);
    rt::Destroy(go);
    AdvanceFrames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(tied.IsActive());
    EXPECT_TRUE(free.IsActive());
    // Runs past the one-second durations, so a completion that was merely postponed would still be
    // logged.
    Advance(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenSystemTest, TimeScaleSlowsAndStopsTweensButNotUnscaledOnes) {
    float unscaled = 0;
    Tweens::Float([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    FloatTo(1, 1.0f).SetEase(Ease::Linear);
    // `Advance` counts unscaled seconds: 0.5 s at scale 0 moves only the unscaled tween. Then 0.25
    // s at scale 2 gives the scaled one 0.5 and the unscaled one 0.75 in total.
    rt::Time::SetTimeScale(0);
    Advance(0.5);
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3);
    rt::Time::SetTimeScale(2);
    Advance(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    EXPECT_NEAR(unscaled, 0.75f, 1e-3);
}

TEST_F(TweenSystemTest, SequenceRunsItsTweensInTurnOrTogether) {
    float other = 0;
    const int start = Frame();
    TweenHandle seq = Tweens::Sequence();
    // `Then` waits for what came before, while `With` starts alongside the preceding tween. So b
    // and c both start after frame 30 and end at 60 and 45, and the wait counts from the later
    // end, to 90.
    seq.Then(FloatTo(1, 0.5f).OnComplete(Note("a")))
        .Then(Tweens::Float([&] { return other; }, [&](float v) { other = v; }, 2, 0.5f).OnComplete(Note("b")))
        .With(Tweens::Delay(0.25f).OnComplete(Note("c")))
        .ThenWait(0.5f)
        .ThenCall(Note("call"))
        .OnComplete(Note("sequence"));
    AdvanceFrames(30);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(other, 0);  // its start value is read only when it starts
    Advance(2);
    EXPECT_EQ(other, 2);
    const auto at = [&](const char* what, int frames) { return what + std::string("@") + std::to_string(start + frames); };
    // The order matters as well as the frames: the call and the sequence's own completion share
    // frame 90, and the call comes first.
    EXPECT_EQ(events, (std::vector<std::string>{at("a", 30), at("c", 45), at("b", 60), at("call", 90),
                                                at("sequence", 90)}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSystemTest, TweensCreatedInACompletionStartInTheNextFrame) {
    TweenHandle second;
    // `second` is assigned in frame 6, while tweens are being updated. It must sit out that frame,
    // then take its own six frames from 1 to 2.
    FloatTo(1, 0.1f).SetEase(Ease::Linear).OnComplete([&] { second = FloatTo(2, 0.1f).SetEase(Ease::Linear); });
    AdvanceFrames(6);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(second.IsStarted());
    AdvanceFrames(6);
    EXPECT_EQ(value, 2);
}

TEST_F(TweenSystemTest, PathTweenPassesThroughItsControlPointsAndEndsOnTheLast) {
    auto* coin = rt::GameObject::Create("coin");
    coin->transform()->SetPosition({-200, -300, 0});
    const Vec3 middle{60, 250, -200}, end{300, 700, -200};
    Tweens::Path(coin->transform(), {{-200, -300, -200}, middle, end}, 1.1f).SetEase(Ease::InCubic);
    float closest = 1e9f, step = 0;
    Vec3 last = coin->transform()->position();
    // The path lasts 66 frames, so the loop also covers some frames after the end and the final
    // check sees the resting position.
    for (int i = 0; i < 80; ++i) {
        AdvanceFrames(1);
        const Vec3 p = coin->transform()->position();
        closest = std::min(closest, rt::Length(p - middle));
        // The largest move in one frame serves as the tolerance, because positions are sampled
        // once a frame and the middle point may fall between two samples.
        step = std::max(step, rt::Length(p - last));
        last = p;
    }
    EXPECT_LT(closest, step);  // within one frame's move of the middle point
    EXPECT_EQ(coin->transform()->position(), end);
}

TEST_F(TweenSystemTest, RotationTakesTheShortestWayUnlessAskedForEulerAngles) {
    auto* a = rt::GameObject::Create("a");
    auto* b = rt::GameObject::Create("b");
    for (auto* go : {a, b}) go->transform()->SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees up through 360, so halfway is 0. The Euler tween
    // blends the plain numbers, so halfway is 180.
    Tweens::LocalRotate(a->transform(), {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalRotate(b->transform(), {0, 0, 10}, 1.0f, rt::RotationWay::Euler).SetEase(Ease::Linear);
    Advance(0.5);
    const float za = a->transform()->localEulerAngles().z, zb = b->transform()->localEulerAngles().z;
    // Near zero the angle may read as 0.1 or as 359.9; taking the smaller distance accepts both.
    EXPECT_LT(std::min(za, 360 - za), 0.5f);  // through 0, not round the back
    EXPECT_NEAR(zb, 180, 0.5f);
    Advance(0.5);
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 10, 1e-2);
}

TEST_F(TweenSystemTest, ShakeStaysWithinItsStrengthFadesOutAndComesBackToRest) {
    auto* board = rt::GameObject::Create("board");
    board->transform()->SetLocalPosition({60, 0, 0});
    int done = 0;
    Tweens::ShakePosition(board->transform(), 0.6f, 30, {.vibrato = 30, .randomness = 90, .fadeOut = true})
        .OnComplete([&] { ++done; });
    float early = 0, late = 0;
    bool moved = false;
    // 36 frames are exactly the 0.6 s of the shake, so the checks after the loop see its last
    // step.
    for (int i = 0; i < 36; ++i) {
        AdvanceFrames(1);
        // Measured from the rest position, since the shake must add to where the board stands. The
        // strength bounds x and y separately, and z must not move.
        const Vec3 off = board->transform()->localPosition() - Vec3{60, 0, 0};
        EXPECT_LE(std::fabs(off.x), 30.001f);
        EXPECT_LE(std::fabs(off.y), 30.001f);
        EXPECT_EQ(off.z, 0);
        moved = moved || rt::Length(off) > 1;
        (i < 12 ? early : late) = std::max(i < 12 ? early : late, rt::Length(off));
    }
    EXPECT_TRUE(moved);
    EXPECT_GT(early, late);
    // Exact, so that repeated shakes can't make the board drift.
    EXPECT_EQ(board->transform()->localPosition(), (Vec3{60, 0, 0}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenSystemTest, ShakesReplayWithTheSameSeedAndSnapToWholeUnits) {
    auto run = [&] {
        auto* go = rt::GameObject::Create("shaken");
        Tweens::ShakePosition(go->transform(), 0.5f, Vec3{7, 7, 0}, {.snapping = true});
        std::vector<float> xs;
        for (int i = 0; i < 30; ++i) {
            AdvanceFrames(1);
            const Vec3 p = go->transform()->localPosition();
            EXPECT_EQ(p.x, std::round(p.x));
            EXPECT_EQ(p.y, std::round(p.y));
            xs.push_back(p.x);
        }
        return xs;
    };
    const std::vector<float> first = run();
    // Puts the engine back to its starting state between the runs, so that the second shake draws
    // the same random values as the first.
    Restart();
    EXPECT_EQ(run(), first);
}

TEST_F(TweenSystemTest, ColourTweensBlendEveryChannelAndFadesOnlyAlpha) {
    rt::Color tint = rt::Color::White(), faded{0.2f, 0.4f, 0.6f, 1};
    Tweens::Colour([&] { return tint; }, [&](rt::Color c) { tint = c; }, rt::Color::Black(), 1).SetEase(Ease::Linear);
    Tweens::Fade([&] { return faded; }, [&](rt::Color c) { faded = c; }, 0, 1).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(tint.r, 0.5f, 1e-3);
    EXPECT_NEAR(tint.b, 0.5f, 1e-3);
    EXPECT_EQ(tint.a, 1);
    // Compared exactly: a fade must hand the other channels back just as it read them.
    EXPECT_EQ(faded.g, 0.4f);
    EXPECT_NEAR(faded.a, 0.5f, 1e-3);
}

// Logs the frame's phases, so a test can see where completions land.
struct PhaseLog : rt::Component {
    // Not owned, and used without a null check, so it must be set before the first frame runs.
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
};

TEST_F(TweenSystemTest, CompletionsArriveBetweenTheFrameUpdateAndTheLateUpdate) {
    auto* go = rt::GameObject::Create("phases");
    go->AddComponent<PhaseLog>()->log = &events;
    // 0.05 s is three frames, so the completion falls in the third, between that frame's two
    // entries.
    FloatTo(1, 0.05f).OnComplete([this] { events.push_back("tween"); });
    AdvanceFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "late", "update", "late", "update", "tween", "late"}));
}

TEST_F(TweenSystemTest, KillByTargetReachesTheObjectsTransformTweens) {
    auto* go = rt::GameObject::Create("target");
    Tweens::Scale(go->transform(), 2.0f, 1.0f).OnComplete(Note("scale"));
    Tweens::Colour([] { return rt::Color::White(); }, [](rt::Color) {}, rt::Color::Black(), 1).SetTarget(go);
    // Returns how many tweens it ended. The scale tween counts although it was made on the
    // transform, not the object. No frame has run yet, so completing must apply the final scale by
    // itself.
    EXPECT_EQ(Tweens::Kill(go, true), 2);
    EXPECT_EQ(go->transform()->localScale(), (Vec3{2, 2, 2}));
    // Only the scale tween has a callback, hence one event for two kills.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(engine().animation().tweens().ActiveCount(), 0);
}

}  // namespace
