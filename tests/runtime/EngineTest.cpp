// The engine loop: life-cycle order, deferred destruction, fixed steps and application events.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "runtime/Application.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Random.h"
#include "runtime/Time.h"
#include "runtime/Transform.h"
#include "support/HeadlessFixture.h"

namespace {

using brimtest::HeadlessFixture;

// Records every hook it receives into a shared journal, prefixed with its tag.
struct Recorder : rt::Component {
    // Borrowed, not owned: the vector must outlive every hook the recorder can still receive.
    std::vector<std::string>* journal;
    std::string tag;
    // Optional action run after Update is logged, so whatever it causes appears later in the
    // journal than this object's own Update entry.
    std::function<void(Recorder&)> onUpdate;
    Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
    void Log(const char* hook) { journal->push_back(tag + "." + hook); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

// All recorders built by Make write to one journal, which lets a test compare the order across
// objects and not just within one. Tests that care only about a later event run a frame first and
// then clear the journal, so that Awake, OnEnable and Start stay out of the expected list.
class EngineTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        clock().SetFrameRate(50);  // one fixed step per frame keeps the journals short
    }
    std::vector<std::string> journal;
    Recorder* Make(const std::string& tag) { return rt::GameObject::Create(tag)->AddComponent<Recorder>(&journal, tag); }
};

TEST_F(EngineTest, HooksRunInLifeCycleOrder) {
    Recorder* a = Make("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"})) << "Awake and OnEnable run inside AddComponent";
    journal.clear();
    AdvanceFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();
    engine().Destroy(a->gameObject());
    EXPECT_TRUE(journal.empty()) << "destroy callbacks wait for the end of the frame";
    // The object was flagged before this frame, so it gets no FixedUpdate, Update or LateUpdate
    // here. Only the two closing hooks are logged, when the frame ends.
    AdvanceFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}))
        << "a flagged object is skipped at once";
}

TEST_F(EngineTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    Recorder* a = Make("a");
    a->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        Make("b");
    };
    AdvanceFrames(1);
    // b is born in the middle of the Update pass. It misses this frame's FixedUpdate and Update,
    // but it joins the LateUpdate pass, so its Start has to run between the end of Update and
    // a.LateUpdate. The second frame then shows both objects in step, a before b in each pass.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "b.Awake",
                                                 "b.OnEnable", "b.Start", "a.LateUpdate", "b.LateUpdate"}))
        << "a new object's Awake runs at once, its Start before the first hook it joins";
    journal.clear();
    AdvanceFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                                 "a.LateUpdate", "b.LateUpdate"}));
}

// An Awake that creates an object whose Awake creates another: all three exist when the first
// AddComponent returns.
struct Spawner : rt::Component {
    int depth;
    std::vector<int>* order;
    Spawner(int d, std::vector<int>* o) : depth(d), order(o) {}
    void Awake() override {
        // Logged before the child is created, so the list reads from the outermost object inwards.
        // Depth 1 creates 2, 2 creates 3, and 3 ends the chain. If Awake were put off until later,
        // the test would find fewer entries right after AddComponent returns.
        order->push_back(depth);
        if (depth < 3) rt::GameObject::Create("child")->AddComponent<Spawner>(depth + 1, order);
    }
};

TEST_F(EngineTest, AwakeCreatingObjectsRunsTheirAwakeAtOnce) {
    std::vector<int> order;
    rt::GameObject::Create("root")->AddComponent<Spawner>(1, &order);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(EngineTest, AwakeRunsEvenOnInactiveObjectAndStartWaitsForActivation) {
    rt::GameObject* go = rt::GameObject::Create("off");
    // Switched off before the component is added, so Awake is the only hook that can run. The two
    // frames that follow show that OnEnable and Start are held back and not lost: both arrive once
    // the object is activated.
    go->SetActive(false);
    go->AddComponent<Recorder>(&journal, "off");
    AdvanceFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"off.Awake"}));
    journal.clear();
    go->SetActive(true);
    AdvanceFrames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"off.OnEnable", "off.Start", "off.FixedUpdate", "off.Update", "off.LateUpdate"}));
}

TEST_F(EngineTest, DestroyingSelfOrTheNextObjectDuringUpdate) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Recorder* c = Make("c");
    AdvanceFrames(1);
    journal.clear();
    // Handles are taken while all three objects are alive, because the raw pointers a and b must
    // not be followed once the frame that destroys them has ended. A handle can still be asked
    // whether its object lives.
    const rt::Handle<Recorder> ha = a, hb = b, hc = c;
    a->onUpdate = [&](Recorder& self) {
        engine().Destroy(self.gameObject());
        engine().Destroy(b->gameObject());
        EXPECT_TRUE(hb) << "a destroyed object tests alive until the end of the frame";
    };
    AdvanceFrames(1);
    // All three have a FixedUpdate because that pass comes before the Update in which a destroys
    // itself and b. From then on a loses its LateUpdate too, while c carries on through the whole
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                                                 "c.Update", "c.LateUpdate", "a.OnDisable", "b.OnDisable",
                                                 "a.OnDestroy", "b.OnDestroy"}))
        << "b, destroyed by a, is skipped at once; both are disabled before either is destroyed";
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_TRUE(hc);
}

// A destroy callback sees its object alive, and may destroy more; both go in the same frame.
struct Chain : rt::Component {
    rt::Handle<rt::GameObject> next;
    bool* sawSelfAlive;
    explicit Chain(bool* saw) : sawSelfAlive(saw) {}
    void OnDestroy() override {
        *sawSelfAlive = rt::IsAlive(InstanceId()) && rt::IsAlive(gameObject()->InstanceId());
        // Asks for another destruction while one is being carried out. The engine has to pick up
        // requests made during its own destroy callbacks, or the next object would live on past
        // this frame.
        if (next) rt::Engine::Current().Destroy(next.Get());
    }
};

TEST_F(EngineTest, DestroyCallbacksRunWhileAliveAndMayDestroyMore) {
    bool firstAlive = false, secondAlive = false;
    auto* first = rt::GameObject::Create("first")->AddComponent<Chain>(&firstAlive);
    auto* second = rt::GameObject::Create("second")->AddComponent<Chain>(&secondAlive);
    // The test never destroys the second object itself. It can die only through the first one's
    // OnDestroy, so a dead h2 proves that the chained request was handled in the same frame.
    first->next = second->gameObject();
    const rt::Handle<rt::GameObject> h1 = first->gameObject(), h2 = second->gameObject();
    engine().Destroy(first->gameObject());
    engine().Destroy(first->gameObject());  // twice is harmless
    AdvanceFrames(1);
    // Both flags start as false, so these checks also fail if a callback never ran at all.
    EXPECT_TRUE(firstAlive);
    EXPECT_TRUE(secondAlive);
    EXPECT_FALSE(h1);
    EXPECT_FALSE(h2);
}

TEST_F(EngineTest, HandleOfFreedObjectStaysDeadWhenItsSlotIsReused) {
    rt::GameObject* go = rt::GameObject::Create("old");
    const rt::Handle<rt::GameObject> old = go;
    const rt::ObjectId oldId = go->InstanceId();
    engine().Destroy(go);
    AdvanceFrames(1);
    // Created only after the old object is freed, so that the table may hand out the same slot
    // again. Even then the id has to differ, or the old handle would seem to come back to life and
    // point at a stranger.
    rt::GameObject* fresh = rt::GameObject::Create("new");
    EXPECT_FALSE(old);
    EXPECT_NE(fresh->InstanceId(), oldId);
    EXPECT_EQ(old.Get(), nullptr);
}

TEST_F(EngineTest, DestroyingAComponentKeepsItsObject) {
    Recorder* a = Make("a");
    rt::GameObject* go = a->gameObject();
    engine().Destroy(a);
    AdvanceFrames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->components().size(), 1u) << "only the transform is left";
    // A game object cannot do without its transform, so this request is turned down. The refusal
    // is seen through problems(), the list of reported errors.
    engine().Destroy(go->transform());
    EXPECT_FALSE(problems().empty()) << "destroying a transform is refused with an error";
}

TEST_F(EngineTest, ChildrenDieWithTheirParentAfterAllAreDisabled) {
    rt::GameObject* parent = rt::GameObject::Create("p");
    parent->AddComponent<Recorder>(&journal, "p");
    rt::GameObject::Create("c", parent->transform())->AddComponent<Recorder>(&journal, "c");
    AdvanceFrames(1);
    journal.clear();
    engine().Destroy(parent);
    AdvanceFrames(1);
    // The closing hooks run in two passes over the whole tree, parent first in both. When the
    // parent's OnDestroy runs, the child has been disabled but not yet destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(EngineTest, DisablingAComponentStopsItsUpdates) {
    Recorder* a = Make("a");
    AdvanceFrames(1);
    journal.clear();
    a->SetEnabled(false);
    AdvanceFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable"}));
    journal.clear();
    a->SetEnabled(true);
    AdvanceFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}))
        << "Start is not run again";
}

// ---- fixed steps ---------------------------------------------------------------------------

struct StepCounter : rt::Component {
    // Counts fixed steps and also checks that deltaTime reads as the fixed step inside
    // FixedUpdate, whatever the frame rate. The 0.02 is written in, so this component suits only
    // tests that keep that step length.
    int steps = 0;
    void FixedUpdate() override {
        ++steps;
        EXPECT_FLOAT_EQ(rt::Time::deltaTime(), 0.02f);
    }
};

TEST_F(EngineTest, ExactlyFiftyFixedStepsPerSimulatedSecondAtAnyFrameRateAboveTheCap) {
    // The rates cover both sides of the 0.02 s step. At 7 frames a second a frame lasts about
    // 0.143 s and owes seven or eight steps, while at 1000 most frames owe none. Time left over
    // has to be carried from frame to frame for the count to come out at exactly 50.
    for (double fps : {7.0, 24.0, 30.0, 50.0, 60.0, 75.0, 144.0, 1000.0}) {
        SCOPED_TRACE("fps " + std::to_string(fps));
        clock().SetFrameRate(fps);
        auto* counter = rt::GameObject::Create("steps")->AddComponent<StepCounter>();
        Advance(1.0);
        EXPECT_EQ(counter->steps, 50);
        Advance(2.0);
        // The counter is not reset between the two advances: 50 steps from the first second and
        // 100 from the next two.
        EXPECT_EQ(counter->steps, 150);
        engine().Destroy(counter->gameObject());
    }
}

TEST_F(EngineTest, FixedStepsDoNotDriftOverAnHour) {
    clock().SetFrameRate(60);  // frames of 16.67 ms never line up with 20 ms steps
    auto* counter = rt::GameObject::Create("steps")->AddComponent<StepCounter>();
    Advance(3600.0);
    // 3600 s divided by 0.02 s gives 180,000 steps, and 3600 s at 60 frames a second gives 216,000
    // frames. The comparison is exact, so one step lost or gained through rounding in an hour
    // fails the test.
    EXPECT_EQ(counter->steps, 180'000);
    EXPECT_EQ(rt::Time::frameCount(), 216'000);
}

TEST_F(EngineTest, SlowFrameRunsAtMostTheCatchUpCap) {
    auto* counter = rt::GameObject::Create("steps")->AddComponent<StepCounter>();
    clock().SetFrameRate(2);  // 0.5 s frames, capped to the maximum delta time
    AdvanceFrames(1);
    // Half a second would hold 25 steps of 0.02 s. The limit keeps one slow frame from demanding
    // so many steps that the next frame becomes slow as well.
    EXPECT_EQ(counter->steps, rt::Engine::kMaxFixedSteps);
}

TEST_F(EngineTest, TimeScaleSlowsFixedStepsAndScaledTimeOnly) {
    auto* counter = rt::GameObject::Create("steps")->AddComponent<StepCounter>();
    rt::Time::SetTimeScale(0.5f);
    Advance(2.0);
    // Two real seconds at half scale are one scaled second, which holds 50 steps. At scale zero
    // the count then stands still however long the clock runs.
    EXPECT_EQ(counter->steps, 50);
    EXPECT_NEAR(rt::Time::time(), 1.0f, 1e-6f);
    EXPECT_NEAR(rt::Time::unscaledTime(), 2.0f, 1e-6f);
    rt::Time::SetTimeScale(0.0f);
    Advance(1.0);
    EXPECT_EQ(counter->steps, 50);
}

TEST_F(EngineTest, SettableFixedStep) {
    auto* counter = rt::GameObject::Create("steps")->AddComponent<StepCounter>();
    rt::Time::SetFixedDeltaTime(0.05f);
    counter->steps = 0;
    int steps = 0;
    // Counts without checking the step length, because StepCounter would fail at 0.05 s. The
    // StepCounter object is flagged for destruction before any frame runs, so its check is never
    // reached here.
    struct Plain : rt::Component {
        int* n;
        explicit Plain(int* c) : n(c) {}
        void FixedUpdate() override { ++*n; }
    };
    engine().Destroy(counter->gameObject());
    rt::GameObject::Create("plain")->AddComponent<Plain>(&steps);
    Advance(1.0);
    // One second holds 20 steps of 0.05 s. The zero step that follows is refused with an error and
    // the earlier value stays in force, since a step of no length would never use up the elapsed
    // time.
    EXPECT_EQ(steps, 20);
    rt::Time::SetFixedDeltaTime(0.0f);
    EXPECT_FALSE(problems().empty());
    EXPECT_FLOAT_EQ(rt::Time::fixedDeltaTime(), 0.05f);
}

// ---- application ---------------------------------------------------------------------------

TEST_F(EngineTest, ApplicationEventsAndQuitRaisedOnceAtShutdown) {
    std::vector<std::string> seen;
    rt::Application::focusChanged().Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    rt::Application::pauseChanged().Subscribe([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    int quits = 0;
    rt::Application::quitting().Subscribe([&] { ++quits; });
    engine().NotifyFocus(false);
    engine().NotifyPause(true);
    engine().NotifyPause(false);
    engine().NotifyFocus(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    rt::Application::Quit();
    EXPECT_TRUE(engine().quitRequested());
    // Quit on its own only sets the request flag. By the time the engine has been replaced, the
    // quitting event must have come exactly once, not once for the request and again for the
    // shutdown.
    Restart();
    EXPECT_EQ(quits, 1);
}

TEST_F(EngineTest, FoldersComeFromTheConfiguration) {
    EXPECT_EQ(rt::Application::persistentDataPath(), dataDir());
    EXPECT_EQ(rt::Application::contentPath(), dataDir() / "content");
}

TEST_F(EngineTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadBeforeTheFixedSteps) {
    clock().SetFrameRate(50);
    Recorder* a = Make("a");
    AdvanceFrames(1);
    journal.clear();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] {
        rt::Engine::Current().mainThread().Post([&] {
            ranOn = std::this_thread::get_id();
            journal.push_back("posted");
        });
    });
    // Joined before the journal is read, so the worker cannot be writing at the same time. The
    // journal being empty afterwards shows that Post only queues the work and does not run it on
    // the calling thread. The posted lambda refers to locals of this test, so it has to run before
    // the test returns.
    worker.join();
    EXPECT_TRUE(journal.empty());
    AdvanceFrames(1);
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(journal.front(), "posted");
    EXPECT_EQ(journal[1], "a.FixedUpdate");
    (void)a;
}

}  // namespace

namespace {

TEST_F(EngineTest, DestroyedTreesAreFreedCompletely) {
    // Taken as a baseline because the table may already hold objects. Each tree adds a parent, a
    // child and their components, and all of them must be gone after one frame for the count to
    // return to this value.
    const size_t before = rt::ObjectTable::Get().LiveCount();
    for (int i = 0; i < 50; ++i) {
        rt::GameObject* parent = rt::GameObject::Create("p");
        rt::GameObject::Create("c", parent->transform())->AddComponent<Recorder>(&journal, "c");
        rt::Destroy(parent);
    }
    AdvanceFrames(1);
    EXPECT_EQ(rt::ObjectTable::Get().LiveCount(), before);
}

TEST_F(EngineTest, SeededRandomSourceReplays) {
    std::vector<int> first;
    // Eight draws from such a wide range make an accidental match between two different sequences
    // very unlikely.
    for (int i = 0; i < 8; ++i) first.push_back(rt::Random::Range(0, 1000));
    Restart();  // the fixture seeds every engine alike
    std::vector<int> second;
    for (int i = 0; i < 8; ++i) second.push_back(rt::Random::Range(0, 1000));
    EXPECT_EQ(first, second);
}

}  // namespace

namespace {

// A failed lookup gives a plain value in both directions: -1 for a name that is not known, and an
// empty name for a number such as 40 that has none.
TEST(LayersTest, NamesAndNumbers) {
    EXPECT_EQ(rt::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(rt::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(rt::Layers::LayerToName(rt::Layers::NameToLayer("GameEffect")), "GameEffect");
    EXPECT_EQ(rt::Layers::NameToLayer("Highlight"), 9);
    EXPECT_EQ(rt::Layers::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(rt::Layers::NameToLayer(""), -1) << "an unnamed slot is not found by the empty name";
    EXPECT_EQ(rt::Layers::LayerToName(40), "");
}

}  // namespace
