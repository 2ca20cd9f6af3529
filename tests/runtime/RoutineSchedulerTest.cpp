// Routines and tasks: when they run, what they wait for, and what stops them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Routine.h"
#include "runtime/Task.h"
#include "runtime/Time.h"
#include "support/HeadlessFixture.h"

namespace {

using Journal = std::vector<std::string>;

// Writes the engine callbacks into the same journal as the routines, so one list shows how the two
// interleave.
struct Host : rt::Component {
    // Not owned. While null the callbacks write nothing, so tests that leave it unset see only
    // routine entries.
    Journal* journal = nullptr;
    void FixedUpdate() override {
        if (journal) journal->push_back("FixedUpdate");
    }
    void Update() override {
        if (journal) journal->push_back("Update");
    }
    void LateUpdate() override {
        if (journal) journal->push_back("LateUpdate");
    }
};

// Notes in the journal when the routine's frame is destroyed, which is how a stop shows.
struct Guard {
    Journal* journal;
    std::string note;
    // Also runs when a routine ends normally, so a note proves a stop only in a routine that
    // cannot finish, such as Forever. The journal must outlive the frame.
    ~Guard() { journal->push_back(note); }
};

class RoutineSchedulerTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        // Must come first; the lines below already use the clock and create objects.
        HeadlessFixture::SetUp();
        clock().SetFrameRate(50);  // 20 ms frames, one fixed step each
        // InactiveHostStartsNothing searches the logged problem for the name "host".
        host = rt::GameObject::Create("host")->AddComponent<Host>();
    }
    Journal journal;
    Host* host = nullptr;
    int Frame() const { return rt::Time::frameCount(); }
};

// A coroutine frame stores a reference parameter as a reference, so the journal must outlive the
// routine. The same holds for the counters and flags passed to the routines below.
rt::Routine Steps(Journal& j) {
    j.push_back("begin");
    co_await rt::NextFrame{};
    j.push_back("after frame");
    co_await rt::NextFrame{};
    j.push_back("end");
}

// StartRoutine runs the body up to its first co_await before it returns, so "begin" is there
// without a frame. Each later step lands between Update and LateUpdate.
TEST_F(RoutineSchedulerTest, StartRunsToTheFirstWaitThenResumesAfterEachUpdate) {
    host->journal = &journal;
    const rt::RoutineHandle h = host->StartRoutine(Steps(journal));
    EXPECT_EQ(journal, (Journal{"begin"}));
    EXPECT_TRUE(h.IsRunning());
    AdvanceFrames(2);
    EXPECT_EQ(journal, (Journal{"begin", "FixedUpdate", "Update", "after frame", "LateUpdate", "FixedUpdate", "Update",
                                "end", "LateUpdate"}));
    EXPECT_FALSE(h.IsRunning());
}

rt::Routine WaitThenMark(float seconds, bool realtime, int& doneFrame) {
    if (realtime) co_await rt::WaitForSecondsRealtime{seconds};
    else co_await rt::WaitForSeconds{seconds};
    doneFrame = rt::Time::frameCount();
}

TEST_F(RoutineSchedulerTest, TimedWaitsResumeOnTheFrameThatReachesThem) {
    struct Case {
        const char* name;
        float seconds;
        bool realtime;
        float timeScale;
        int framesAfterStart;
    };
    // A frame is 0.02 s, so 0.5 s takes 25 frames. At half speed a frame adds only 0.01 s of
    // scaled time, which makes 50, while the realtime wait stays at 25. The wait of 0.1 s must end
    // on frame 5 even if five float additions of 0.02 fall just short.
    const Case cases[] = {
        {"half a second", 0.5f, false, 1.0f, 25},
        {"a tenth, not one frame late for float rounding", 0.1f, false, 1.0f, 5},
        {"zero still waits a frame", 0.0f, false, 1.0f, 1},
        {"negative still waits a frame", -3.0f, false, 1.0f, 1},
        {"scaled time at half speed", 0.5f, false, 0.5f, 50},
        {"real time ignores the scale", 0.5f, true, 0.5f, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Time::SetTimeScale(c.timeScale);
        // Stays -1 if the routine never resumes, which cannot match any expected frame count.
        int done = -1;
        const int start = Frame();
        host->StartRoutine(WaitThenMark(c.seconds, c.realtime, done));
        // 60 frames are more than the longest case, 50, so each routine is finished before the
        // done variable it refers to goes out of scope.
        AdvanceFrames(60);
        EXPECT_EQ(done - start, c.framesAfterStart);
    }
}

rt::Routine AfterFixedStep(Journal& j) {
    co_await rt::WaitForFixedUpdate{};
    j.push_back("after fixed");
}

// With one fixed step per frame, the wait ends after FixedUpdate but before Update of the same
// frame, earlier than a NextFrame wait would.
TEST_F(RoutineSchedulerTest, FixedStepWaitResumesRightAfterTheFixedUpdates) {
    host->journal = &journal;
    host->StartRoutine(AfterFixedStep(journal));
    AdvanceFrames(1);
    EXPECT_EQ(journal, (Journal{"FixedUpdate", "after fixed", "Update", "LateUpdate"}));
}

rt::Routine UntilFlag(const bool& flag, int& doneFrame) {
    // The closure refers to the caller's flag and does not copy it, so a later change by the test
    // is seen at the next check.
    co_await rt::WaitUntil{[&] { return flag; }};
    doneFrame = rt::Time::frameCount();
}

TEST_F(RoutineSchedulerTest, PredicateWaitIsCheckedFromTheNextFrameOn) {
    bool flag = true;
    int done = -1;
    const int start = Frame();
    host->StartRoutine(UntilFlag(flag, done));
    EXPECT_EQ(done, -1) << "a predicate that already holds still waits for the next frame";
    AdvanceFrames(1);
    EXPECT_EQ(done, start + 1);

    flag = false;
    done = -1;
    host->StartRoutine(UntilFlag(flag, done));
    AdvanceFrames(5);
    EXPECT_EQ(done, -1);
    flag = true;
    AdvanceFrames(1);
    // The routine resumes in the very frame in which the check first succeeds, with no extra frame
    // of delay.
    EXPECT_EQ(done, Frame());
}

rt::Routine Child(Journal& j) {
    j.push_back("child begin");
    co_await rt::NextFrame{};
    co_await rt::NextFrame{};
    j.push_back("child end");
}

rt::Routine Parent(Journal& j) {
    j.push_back("parent begin");
    co_await Child(j);
    j.push_back("parent after child frame " + std::to_string(rt::Time::frameCount()));
}

// The child starts within the parent's own first step, so both begin entries exist before any
// frame. The child waits two frames and the parent continues in that same frame, start + 2; the
// third frame adds nothing.
TEST_F(RoutineSchedulerTest, AwaitingARoutineResumesInTheFrameItEnds) {
    const int start = Frame();
    host->StartRoutine(Parent(journal));
    EXPECT_EQ(journal, (Journal{"parent begin", "child begin"}));
    AdvanceFrames(3);
    EXPECT_EQ(journal, (Journal{"parent begin", "child begin", "child end",
                                "parent after child frame " + std::to_string(start + 2)}));
}

// The name is taken by value because the frame outlives the temporary string of the caller. The
// loop has no exit, so the guard's note appears only when the frame is destroyed from outside.
rt::Routine Forever(Journal& j, std::string name) {
    Guard guard{&j, name + " stopped"};
    for (;;) co_await rt::NextFrame{};
}

rt::Routine AwaitHandle(rt::RoutineHandle target, Journal& j) {
    co_await target;
    j.push_back("waiter resumed");
}

// The stop destroys the target's frame at once, but the waiter is not resumed inside StopRoutine;
// it continues during the next frame.
TEST_F(RoutineSchedulerTest, StoppingAnAwaitedRoutineResumesItsWaiter) {
    const rt::RoutineHandle target = host->StartRoutine(Forever(journal, "target"));
    host->StartRoutine(AwaitHandle(target, journal));
    AdvanceFrames(3);
    EXPECT_TRUE(journal.empty());
    host->StopRoutine(target);
    EXPECT_EQ(journal, (Journal{"target stopped"}));
    AdvanceFrames(1);
    EXPECT_EQ(journal, (Journal{"target stopped", "waiter resumed"}));
}

// The expected order also fixes that the parent's frame is destroyed before the child's.
TEST_F(RoutineSchedulerTest, StoppingAParentStopsTheChildItAwaits) {
    auto parent = [](Journal& j) -> rt::Routine {
        Guard guard{&j, "parent stopped"};
        co_await Forever(j, "child");
    };
    const rt::RoutineHandle h = host->StartRoutine(parent(journal));
    AdvanceFrames(1);
    host->StopRoutine(h);
    EXPECT_EQ(journal, (Journal{"parent stopped", "child stopped"}));
    // Counts the whole scheduler, so a child left running without its parent would show here.
    EXPECT_EQ(engine().routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, HostDestroyedOrDisabledStopsItsRoutinesForGood) {
    struct Case {
        const char* name;
        void (*end)(Host*);
        // Null where the host no longer exists after end, so h must not be used again.
        void (*restore)(Host*);
    };
    const Case cases[] = {
        {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); },
         [](Host* h) { h->gameObject()->SetActive(true); }},
        {"component disabled", [](Host* h) { h->SetEnabled(false); }, [](Host* h) { h->SetEnabled(true); }},
        {"object destroyed", [](Host* h) { rt::Engine::Current().Destroy(h->gameObject()); }, nullptr},
        {"component destroyed", [](Host* h) { rt::Engine::Current().Destroy(h); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Host* h = rt::GameObject::Create("h")->AddComponent<Host>();
        int ticks = 0;
        // State comes in as a parameter, not a capture: captures live in the lambda object, not in
        // the coroutine frame, and would dangle if the routine outlived it.
        auto counting = [](int& n) -> rt::Routine {
            for (;;) {
                ++n;
                co_await rt::NextFrame{};
            }
        };
        const rt::RoutineHandle routine = h->StartRoutine(counting(ticks));
        AdvanceFrames(2);
        c.end(h);
        EXPECT_FALSE(routine.IsRunning()) << "stopped at once, not at the end of the frame";
        // Three by now: one tick in StartRoutine and one in each of the two frames.
        const int stoppedAt = ticks;
        if (c.restore) c.restore(h);
        AdvanceFrames(3);
        EXPECT_EQ(ticks, stoppedAt) << "a re-enabled host does not resume old routines";
    }
}

TEST_F(RoutineSchedulerTest, StopOneOrAllOfAHost) {
    const rt::RoutineHandle a = host->StartRoutine(Forever(journal, "a"));
    const rt::RoutineHandle b = host->StartRoutine(Forever(journal, "b"));
    const rt::RoutineHandle c = host->StartRoutine(Forever(journal, "c"));
    host->StopRoutine(b);
    host->StopRoutine(b);  // twice is harmless
    EXPECT_TRUE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    host->StopAllRoutines();
    // The second stop of b adds no second note, and StopAllRoutines ends the remaining routines in
    // the order they were started.
    EXPECT_EQ(journal, (Journal{"b stopped", "a stopped", "c stopped"}));
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineSchedulerTest, RoutineThatStopsItselfEndsAfterTheCurrentStep) {
    auto selfStopping = [](Host* h, rt::RoutineHandle& self, Journal& j) -> rt::Routine {
        // This wait is needed: self is assigned only after StartRoutine returns, so the first step
        // would still see an empty handle.
        co_await rt::NextFrame{};
        // A running coroutine cannot have its frame destroyed under it, so the stop takes effect
        // when the routine next suspends.
        h->StopRoutine(self);
        j.push_back("rest of the step runs");
        co_await rt::NextFrame{};
        j.push_back("never");
    };
    rt::RoutineHandle self;
    self = host->StartRoutine(selfStopping(host, self, journal));
    AdvanceFrames(3);
    EXPECT_EQ(journal, (Journal{"rest of the step runs"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineSchedulerTest, InactiveHostStartsNothing) {
    host->gameObject()->SetActive(false);
    const rt::RoutineHandle h = host->StartRoutine(Steps(journal));
    EXPECT_FALSE(h.IsRunning());
    // Not even "begin" was written: the body of a refused routine does not run at all.
    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("host"), std::string::npos) << problems()[0];
}

TEST_F(RoutineSchedulerTest, ExceptionEndsOnlyThatRoutineAndIsLoggedWithItsPlace) {
    auto failing = []() -> rt::Routine {
        co_await rt::NextFrame{};
        throw std::runtime_error("broken level string");
    };
    int ticks = 0;
    auto counting = [](int& n) -> rt::Routine {
        for (;;) {
            ++n;
            co_await rt::NextFrame{};
        }
    };
    const rt::RoutineHandle bad = host->StartRoutine(failing());
    host->StartRoutine(counting(ticks));
    AdvanceFrames(3);
    EXPECT_FALSE(bad.IsRunning());
    // One tick at the start plus one in each of three frames; the exception in the neighbouring
    // routine, started first, cost it none.
    EXPECT_EQ(ticks, 4);
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("broken level string"), std::string::npos);
    EXPECT_NE(problems()[0].find("RoutineSchedulerTest.cpp"), std::string::npos) << problems()[0];
}

// The routine runs on host and destroys the object of other, whose own routine was started second.
// That one must stop exactly once while the scheduler is resuming routines, and the second frame
// shows that the scheduler carries on afterwards.
TEST_F(RoutineSchedulerTest, RoutineThatDestroysItsOwnHostMidScan) {
    Host* other = rt::GameObject::Create("other")->AddComponent<Host>();
    auto destroyer = [](Host* victim) -> rt::Routine {
        co_await rt::NextFrame{};
        rt::Engine::Current().Destroy(victim->gameObject());
    };
    host->StartRoutine(destroyer(other));
    other->StartRoutine(Forever(journal, "victim"));
    AdvanceFrames(2);
    EXPECT_EQ(journal, (Journal{"victim stopped"}));
}

// ---- tasks ---------------------------------------------------------------------------------

rt::Routine AwaitValue(rt::Task<int> task, Journal& j) {
    // The task is a by-value parameter, so the frame keeps its own handle and can still ask
    // IsCancelled after the wait.
    const int value = co_await task;
    j.push_back("got " + std::to_string(value) + (task.IsCancelled() ? " cancelled" : ""));
}

TEST_F(RoutineSchedulerTest, TaskResultResumesTheAwaiterAtTheNextResumePointNotInsideTheProducer) {
    host->journal = &journal;
    auto source = std::make_unique<rt::TaskSource<int>>();
    host->StartRoutine(AwaitValue(source->GetTask(), journal));
    AdvanceFrames(1);
    journal.clear();
    source->SetResult(7);
    source->SetResult(8);  // only the first result counts
    // Resuming inside SetResult would already have written "got 7" here; instead it appears after
    // the next Update.
    EXPECT_TRUE(journal.empty());
    AdvanceFrames(1);
    EXPECT_EQ(journal, (Journal{"FixedUpdate", "Update", "got 7", "LateUpdate"}));
}

TEST_F(RoutineSchedulerTest, DroppedSourceCancelsTheTaskAndTheAwaiterStillResumes) {
    auto source = std::make_unique<rt::TaskSource<int>>();
    const rt::Task<int> task = source->GetTask();
    host->StartRoutine(AwaitValue(task, journal));
    // The awaiter is already suspended when the source goes away without a result. It must not
    // hang: it resumes with a default int, 0, and the task reports the cancellation.
    source.reset();
    AdvanceFrames(1);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(journal, (Journal{"got 0 cancelled"}));
}

rt::Task<int> Delayed(int value) {
    co_await rt::WaitForSeconds{0.1f};
    co_return value * 2;
}

rt::Task<> Sequence(Journal& j) {
    const int a = co_await Delayed(1);
    const int b = co_await Delayed(a);
    j.push_back("sum " + std::to_string(a + b));
}

// Calling a task coroutine starts it, with no host or StartRoutine. Sequence gets a = 2 from
// Delayed(1) and b = 4 from Delayed(2), hence "sum 6".
TEST_F(RoutineSchedulerTest, TaskCoroutinesRunHostlessAndChain) {
    const rt::Task<> all = Sequence(journal);
    EXPECT_FALSE(all.IsDone());
    int thenValue = 0;
    // The returned task is a temporary that is gone after this line, yet the coroutine keeps
    // running and calls the callback.
    Delayed(5).Then([&](int v) { thenValue = v; });
    Advance(0.1);
    EXPECT_EQ(thenValue, 10);
    EXPECT_TRUE(journal.empty());
    // The second Delayed starts only after the first has ended and needs another 0.1 s; 0.12
    // leaves one 20 ms frame to spare.
    Advance(0.12);
    EXPECT_TRUE(all.IsDone());
    EXPECT_EQ(journal, (Journal{"sum 6"}));
}

TEST_F(RoutineSchedulerTest, HandlesAndTasksOutliveTheirEngineSafely) {
    const rt::RoutineHandle h = host->StartRoutine(Forever(journal, "old"));
    rt::TaskSource<int> source;
    host->StartRoutine(AwaitValue(source.GetTask(), journal));
    // Tearing down the engine destroys the frame of Forever, which writes "old stopped". The
    // awaiter's frame goes too, without writing anything, so the exact journal below also shows
    // that it never resumed.
    Restart();
    EXPECT_FALSE(h.IsRunning());
    source.SetResult(1);  // nobody is left to resume; must not touch the old engine
    AdvanceFrames(2);
    EXPECT_EQ(journal, (Journal{"old stopped"}));
}

}  // namespace
