/*
 * Loads and unloads scenes through a running engine and checks what is loaded, which scene is
 * active and what components hear along the way. A request does its work at the end of a frame and
 * its result is read one frame later, so tests advance frames between asking and checking. Two
 * registered scenes, A and B, hold probes that write into one log, which a test clears before the
 * step it wants to observe. Objects that may be destroyed are watched through handles, since a raw
 * pointer could not be asked whether it is still valid.
 */
#include "runtime/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Scene.h"
#include "runtime/Transform.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::GameObject;
using rt::Handle;
using rt::LoadSceneMode;
using rt::Scene;
using Log = std::vector<std::string>;

// Writes its lifecycle into a shared log as "label:Hook"; OnDestroy notes whether the component
// and its object still test alive.
class Probe : public rt::Component {
public:
    // Awake runs inside AddComponent, so its callback has to come in through the constructor; one
    // assigned afterwards would be too late. The destroy callback can be set at leisure. Only the
    // pointer to the log is kept, so the log has to outlive the calls made to the probe.
    Probe(Log* log, std::string label, std::function<void(Probe&)> awake = {})
        : onAwake(std::move(awake)), log_(log), label_(std::move(label)) {}

    void Awake() override {
        // Stored at the moment of waking, because an object may move to another scene later and a
        // test wants to know where it first woke up.
        awakeScene = gameObject()->scene();
        // Logged before the callback runs, so entries from objects the callback makes come after
        // this one.
        log_->push_back(label_ + ":Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { log_->push_back(label_ + ":OnEnable"); }
    void OnDisable() override { log_->push_back(label_ + ":OnDisable"); }
    void OnDestroy() override {
        const bool alive = rt::IsAlive(InstanceId()) && rt::IsAlive(gameObject()->InstanceId());
        // Death changes the text of the entry, so a test that compares the log with a plain
        // ":OnDestroy" checks at the same time that both the component and its object were still
        // alive.
        log_->push_back(label_ + (alive ? ":OnDestroy" : ":OnDestroy(dead)"));
        if (onDestroy) onDestroy(*this);
    }

    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onDestroy;
    Scene* awakeScene = nullptr;

private:
    Log* log_;
    std::string label_;
};

// Records the frames in which a scene of a given name was loaded when LateUpdate ran.
class Watcher : public rt::Component {
public:
    std::function<void()> onUpdate;
    std::vector<bool> loadedAtLateUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        // One entry per late update, so the index counts frames since the watcher began: {false,
        // true} means the scene was absent in the first frame and present in the second.
        loadedAtLateUpdate.push_back(rt::Engine::Current().scenes().GetSceneByName("Level") != nullptr);
    }
};

// The result of a task once its continuation has run.
struct Outcome {
    // Shared with the continuation, so copies of an Outcome, such as those a growing vector makes,
    // see the same result, and the continuation may run after the Outcome is gone. An empty
    // optional means that no result has come yet, which differs from a result of false.
    std::shared_ptr<std::optional<bool>> value = std::make_shared<std::optional<bool>>();
    explicit Outcome(const rt::Task<bool>& task) {
        task.Then([v = value](bool ok) { *v = ok; });
    }
};

class SceneManagerTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        // Comes first, since registering scenes below already goes through the engine.
        HeadlessFixture::SetUp();
        // "A" and "B": one root with a probe and a child with a probe; names are the labels' prefix.
        for (const char* name : {"A", "B"}) {
            // The builder runs at each load, not here, so it keeps its own copy of the prefix and
            // looks at onBuilt anew each time. A test can therefore set or drop that hook between
            // loads.
            scenes().RegisterScene(name, [this, prefix = std::string(name)](Scene&) {
                GameObject* root = GameObject::Create(prefix + "Root");
                Probe* p = root->AddComponent<Probe>(&log, prefix + "1");
                // Added after the root's probe, which fixes the order of the log: for B it reads
                // B1:Awake, B1:OnEnable, B2:Awake, B2:OnEnable.
                GameObject::Create(prefix + "Child", root->transform())->AddComponent<Probe>(&log, prefix + "2");
                if (onBuilt) onBuilt(prefix, p);
            });
        }
    }

    rt::SceneManager& scenes() { return engine().scenes(); }

    /// Loads and runs the frame that applies it, then the frame that delivers the result.
    bool Load(const char* name, LoadSceneMode mode = LoadSceneMode::Single) {
        Outcome outcome(scenes().LoadScene(name, mode));
        AdvanceFrames(2);
        // A refused load and a result that never arrived would both come back as false; this check
        // tells them apart.
        EXPECT_TRUE(outcome.value->has_value()) << name;
        return outcome.value->value_or(false);
    }

    std::vector<std::string> LoadedNames() {
        std::vector<std::string> out;
        for (int i = 0; i < scenes().sceneCount(); ++i) out.push_back(scenes().GetSceneAt(i)->name());
        return out;
    }

    bool IsListed(const Scene* scene) {
        // The kept scene is not counted by sceneCount, so it is asked about separately. The
        // argument is compared and never followed, which lets a caller pass the address of a scene
        // that may have been freed.
        if (scene == scenes().KeptScene()) return true;
        for (int i = 0; i < scenes().sceneCount(); ++i)
            if (scenes().GetSceneAt(i) == scene) return true;
        return false;
    }

    Log log;
    std::function<void(const std::string&, Probe*)> onBuilt;
};

TEST_F(SceneManagerTest, LoadIsAppliedAtTheEndOfTheFrame) {
    scenes().RegisterScene("Level", [](Scene&) { GameObject::Create("LevelRoot"); });
    EXPECT_TRUE(scenes().IsRegistered("Level"));
    EXPECT_FALSE(scenes().IsRegistered("Nope"));

    GameObject* host = GameObject::Create("Host");
    // A load without a mode replaces the loaded scenes. Unless it is kept, the host would go with
    // the old scene and the watcher would record nothing in the second frame.
    rt::DontDestroyOnLoad(host);
    Watcher* watcher = host->AddComponent<Watcher>();
    std::optional<rt::Task<bool>> task;
    std::optional<Outcome> outcome;
    watcher->onUpdate = [&] {
        // Update runs in each frame, so without this guard the second frame would ask for the
        // scene again.
        if (task) return;
        task = scenes().LoadScene("Level");
        outcome.emplace(*task);
        // Even for a registered scene, the request itself completes nothing.
        EXPECT_FALSE(task->IsDone());
    };

    AdvanceFrames(1);
    ASSERT_TRUE(task.has_value());
    // Not there when the frame's late updates ran, there once the frame ended.
    EXPECT_EQ(watcher->loadedAtLateUpdate, std::vector<bool>{false});
    ASSERT_NE(scenes().GetSceneByName("Level"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene(), scenes().GetSceneByName("Level"));
    EXPECT_TRUE(task->IsDone());
    EXPECT_FALSE(task->IsCancelled());
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);

    AdvanceFrames(1);
    // The task counted as done when the first frame ended, but what its continuation received is
    // read only after one more frame.
    EXPECT_EQ(*outcome->value, std::optional<bool>(true));
    EXPECT_EQ(watcher->loadedAtLateUpdate, (std::vector<bool>{false, true}));
    EXPECT_TRUE(problems().empty());
}

TEST_F(SceneManagerTest, BuilderObjectsAreAwakeAndBelongToTheNewScene) {
    Scene* built = nullptr;
    bool awokeInsideBuilder = false;
    GameObject* madeInAwake = nullptr;
    scenes().RegisterScene("Level", [&](Scene& scene) {
        built = &scene;
        GameObject* root = GameObject::Create("Root");
        Probe* probe = GameObject::Create("Child", root->transform())->AddComponent<Probe>(&log, "p");
        // Evaluated inside the builder, right after AddComponent. If probes woke only once the
        // builder had returned, the log would still be empty here; after the load it also holds
        // the entries of "m" and could no longer show this.
        awokeInsideBuilder = log == Log{"p:Awake", "p:OnEnable"};
        EXPECT_EQ(probe->awakeScene, &scene);
        // What a component's Awake makes while the scene is built lands in it too.
        GameObject::Create("Maker")->AddComponent<Probe>(
            &log, "m", [&](Probe&) { madeInAwake = GameObject::Create("MadeInAwake"); });
    });

    // Additively, so the active scene is not the one being built.
    Scene* before = scenes().GetActiveScene();
    ASSERT_TRUE(Load("Level", LoadSceneMode::Additive));
    Scene* level = scenes().GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(built, level);
    EXPECT_TRUE(level->isLoaded());
    EXPECT_TRUE(awokeInsideBuilder);
    EXPECT_EQ(scenes().GetActiveScene(), before);

    GameObject* root = GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(madeInAwake, nullptr);
    EXPECT_EQ(root->scene(), level);
    EXPECT_EQ(GameObject::Find("Child")->scene(), level);
    EXPECT_EQ(madeInAwake->scene(), level);
    // Roots stand in order of creation. MadeInAwake follows Maker because Maker already existed
    // when its probe woke, and Child is missing because it hangs under Root.
    EXPECT_EQ(level->GetRootGameObjects(), (std::vector<GameObject*>{root, GameObject::Find("Maker"), madeInAwake}));
    // Nothing made by the builder slipped into the scene that was active during the build.
    EXPECT_EQ(before->rootCount(), 0);
    EXPECT_EQ(log, (Log{"p:Awake", "p:OnEnable", "m:Awake", "m:OnEnable"}));
}

TEST_F(SceneManagerTest, SingleLoadDisablesThenDestroysThePreviousScenesWhileAliveAndFreesThem) {
    ASSERT_TRUE(Load("A"));
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"A"});  // the start-up scene is gone too
    Scene* a = scenes().GetSceneByName("A");
    GameObject* aRoot = GameObject::Find("ARoot");
    ASSERT_NE(aRoot, nullptr);
    EXPECT_EQ(aRoot->scene(), a);
    // Taken while the objects are alive; after the next load these handles test false instead of
    // dangling.
    Handle<GameObject> root(aRoot);
    Handle<GameObject> child(GameObject::Find("AChild"));
    Handle<Probe> p1(aRoot->GetComponent<Probe>());
    log.clear();

    ASSERT_TRUE(Load("B"));
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"B"});
    EXPECT_EQ(scenes().GetSceneByName("A"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene(), scenes().GetSceneByName("B"));
    // The old scene is disabled as a whole, then destroyed as a whole, parent before child each
    // time, and only then does the builder of B run.
    EXPECT_EQ(log, (Log{"A1:OnDisable", "A2:OnDisable", "A1:OnDestroy", "A2:OnDestroy", "B1:Awake", "B1:OnEnable",
                        "B2:Awake", "B2:OnEnable"}));
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    EXPECT_FALSE(p1);
    EXPECT_EQ(GameObject::Find("ARoot"), nullptr);
    EXPECT_TRUE(problems().empty());
}

TEST_F(SceneManagerTest, UnloadDisablesEveryObjectOfTheSceneBeforeAnyIsDestroyed) {
    // Two roots: the second root's components must be disabled before the first one's OnDestroy.
    scenes().RegisterScene("Two", [this](Scene&) {
        GameObject::Create("First")->AddComponent<Probe>(&log, "f");
        GameObject::Create("Second")->AddComponent<Probe>(&log, "s");
    });
    ASSERT_TRUE(Load("Two"));
    log.clear();
    ASSERT_TRUE(Load("B"));
    const Log expected{"f:OnDisable", "s:OnDisable", "f:OnDestroy", "s:OnDestroy"};
    // The entries of B follow in the same log, so just the first four are compared.
    EXPECT_EQ(Log(log.begin(), log.begin() + 4), expected);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheOthersAndTheActiveScene) {
    ASSERT_TRUE(Load("A"));
    Scene* a = scenes().GetActiveScene();
    log.clear();
    ASSERT_TRUE(Load("B", LoadSceneMode::Additive));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(scenes().GetActiveScene(), a);
    EXPECT_EQ(log, (Log{"B1:Awake", "B1:OnEnable", "B2:Awake", "B2:OnEnable"}));
    EXPECT_NE(GameObject::Find("ARoot"), nullptr);
    EXPECT_EQ(GameObject::Find("BRoot")->scene(), scenes().GetSceneByName("B"));

    // The same scene twice gives two loads told apart by their handles.
    ASSERT_TRUE(Load("B", LoadSceneMode::Additive));
    // A sits at index 0 and the two loads of B at 1 and 2, in the order they were asked for.
    ASSERT_EQ(scenes().sceneCount(), 3);
    EXPECT_NE(scenes().GetSceneAt(1)->handle(), scenes().GetSceneAt(2)->handle());
    EXPECT_EQ(scenes().GetActiveScene(), a);

    // A Single load then clears all three.
    log.clear();
    ASSERT_TRUE(Load("A"));
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(std::count(log.begin(), log.end(), "B1:OnDestroy"), 2);
    // Loading A also replaces the A that is already there: the old A1 is destroyed once, while the
    // new one only wakes.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A1:OnDestroy"), 1);
    EXPECT_EQ(GameObject::Find("BRoot"), nullptr);
}

TEST_F(SceneManagerTest, ActiveSceneAfterUnloadingTheActiveScene) {
    ASSERT_TRUE(Load("A"));
    ASSERT_TRUE(Load("B", LoadSceneMode::Additive));
    Scene* a = scenes().GetSceneByName("A");
    Scene* b = scenes().GetSceneByName("B");
    // The kept scene and null are both refused as the active scene, and the refusal is told by the
    // return value.
    EXPECT_FALSE(scenes().SetActiveScene(scenes().KeptScene()));
    EXPECT_FALSE(scenes().SetActiveScene(nullptr));
    ASSERT_TRUE(scenes().SetActiveScene(b));

    rt::Task<bool> unload = scenes().UnloadScene("B");
    AdvanceFrames(1);
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"A"});
    // B was active and has been unloaded, so the remaining scene takes over without being asked.
    EXPECT_EQ(scenes().GetActiveScene(), a);
    EXPECT_EQ(GameObject::Create("New")->scene(), a);

    // With the last scene gone, new objects still land in a loaded scene, which becomes active.
    Outcome last(scenes().UnloadScene("A"));
    AdvanceFrames(2);
    EXPECT_EQ(*last.value, std::optional<bool>(true));
    GameObject* orphan = GameObject::Create("Orphan");
    ASSERT_NE(orphan->scene(), nullptr);
    EXPECT_TRUE(orphan->scene()->isLoaded());
    EXPECT_TRUE(IsListed(orphan->scene()));
    // Landing in the kept scene would make the object outlive later Single loads.
    EXPECT_NE(orphan->scene(), scenes().KeptScene());
    EXPECT_EQ(scenes().GetActiveScene(), orphan->scene());
    EXPECT_TRUE(problems().empty());
}

TEST_F(SceneManagerTest, KeptObjectSurvivesSingleLoad) {
    ASSERT_TRUE(Load("A"));
    GameObject* kept = GameObject::Find("ARoot");
    rt::DontDestroyOnLoad(kept);
    EXPECT_EQ(kept->scene(), scenes().KeptScene());
    EXPECT_EQ(GameObject::Find("AChild")->scene(), scenes().KeptScene());
    // Keeping the root took its child along, so A is still loaded but holds no roots.
    EXPECT_EQ(scenes().GetSceneByName("A")->rootCount(), 0);

    // Only roots can be kept: a child asked for stays where it is, with a warning.
    GameObject* loose = GameObject::Create("Loose");
    GameObject* looseChild = GameObject::Create("LooseChild", loose->transform());
    rt::DontDestroyOnLoad(looseChild);
    EXPECT_EQ(problems().size(), 1u);
    EXPECT_EQ(looseChild->scene(), scenes().GetSceneByName("A"));
    // Loose is not kept and shares the scene with nothing else that is, so it shows that the load
    // below really clears A.
    Handle<GameObject> looseHandle(loose);
    log.clear();

    ASSERT_TRUE(Load("B"));
    // The same pointer as before the load: the object itself survived and was not built again.
    EXPECT_EQ(GameObject::Find("ARoot"), kept);
    EXPECT_NE(GameObject::Find("AChild"), nullptr);
    EXPECT_EQ(kept->scene(), scenes().KeptScene());
    EXPECT_TRUE(kept->GetComponent<Probe>()->isActiveAndEnabled());
    EXPECT_FALSE(looseHandle);
    // With a start position of 0, rfind matches only at the beginning, so this fails for entries
    // of A's probes and lets those of B pass. Kept components hear nothing of the load.
    for (const std::string& entry : log) EXPECT_EQ(entry.rfind("A", 0), std::string::npos) << entry;
    // The kept scene is not one of the loaded scenes and never the active one.
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"B"});
    EXPECT_NE(scenes().GetActiveScene(), scenes().KeptScene());
}

TEST_F(SceneManagerTest, UnknownSceneAndSceneNotLoadedGiveFalse) {
    ASSERT_TRUE(Load("A"));
    Handle<GameObject> root(GameObject::Find("ARoot"));
    log.clear();

    EXPECT_FALSE(Load("Nope"));  // Single, yet the loaded scene stays
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("Nope"), std::string::npos);
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"A"});
    EXPECT_TRUE(root);
    EXPECT_TRUE(log.empty());

    // B is registered but not loaded, while Nope is not registered at all; both give false and
    // leave A untouched.
    for (const char* name : {"B", "Nope", ""}) {
        SCOPED_TRACE(name);
        Outcome unload(scenes().UnloadScene(name));
        AdvanceFrames(2);
        EXPECT_EQ(*unload.value, std::optional<bool>(false));
        EXPECT_EQ(LoadedNames(), std::vector<std::string>{"A"});
    }
    EXPECT_TRUE(root);
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneManagerTest, RequestsOfOneFrameAreAppliedInOrder) {
    struct Step {
        // False means unload, in which case the mode is ignored.
        bool load;
        const char* name;
        LoadSceneMode mode;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<bool> results;
        std::vector<std::string> loaded;
        const char* active;
    };
    const auto S = LoadSceneMode::Single;
    const auto Add = LoadSceneMode::Additive;
    scenes().RegisterScene("Empty", [](Scene&) {});
    // The third case, traced: A replaces Empty and becomes active, B joins it, then A is unloaded,
    // which leaves B alone and makes it active. In the fourth, the unload finds no B yet and gives
    // false, although the load right behind it succeeds.
    const std::vector<Case> cases = {
        {"single then additive", {{true, "A", S}, {true, "B", Add}}, {true, true}, {"A", "B"}, "A"},
        {"additive then single", {{true, "B", Add}, {true, "A", S}}, {true, true}, {"A"}, "A"},
        {"load then unload", {{true, "A", S}, {true, "B", Add}, {false, "A", S}}, {true, true, true}, {"B"}, "B"},
        {"unload before its load", {{false, "B", S}, {true, "B", S}}, {false, true}, {"B"}, "B"},
        {"unknown between two", {{true, "B", S}, {true, "Nope", S}, {true, "A", Add}}, {true, false, true},
         {"B", "A"}, "B"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case starts from a single scene without objects. Its load is finished before the
        // subscription below, so it adds no event to the list.
        ASSERT_TRUE(Load("Empty"));
        std::vector<std::string> loadedEvents;
        auto token = scenes().sceneLoaded.Subscribe([&](Scene* s) { loadedEvents.push_back(s->name()); });
        std::vector<Outcome> outcomes;
        std::vector<std::string> expectedEvents;
        for (const Step& step : k.steps) {
            // All requests are made before a frame passes, so they wait together and are applied
            // one after another.
            outcomes.emplace_back(step.load ? scenes().LoadScene(step.name, step.mode) : scenes().UnloadScene(step.name));
            // A scene is announced even when a later request of the same frame removes it:
            // "additive then single" expects B, then A. Unknown names and unloads announce
            // nothing.
            if (step.load && scenes().IsRegistered(step.name)) expectedEvents.push_back(step.name);
        }
        AdvanceFrames(2);
        // The handler writes to a vector that lives for this pass only, so it has to be detached
        // before the pass ends.
        scenes().sceneLoaded.Unsubscribe(token);
        std::vector<bool> results;
        for (const Outcome& o : outcomes) results.push_back(o.value->value_or(false));
        EXPECT_EQ(results, k.results);
        EXPECT_EQ(loadedEvents, expectedEvents);
        EXPECT_EQ(LoadedNames(), k.loaded);
        ASSERT_NE(scenes().GetActiveScene(), nullptr);
        EXPECT_EQ(scenes().GetActiveScene()->name(), k.active);
    }
}

TEST_F(SceneManagerTest, ObjectsCreatedByDestroyCallbacksDuringUnloadAreNotLeftInTheUnloadedScene) {
    struct Case {
        const char* what;
        bool additive;  // unload A beside an active B, else A is the only scene
        bool viaSingleLoad;
        bool detach;  // the callback makes a child of the dying object, then moves it to the root
    };
    const Case cases[] = {
        {"single load replaces the only scene", false, true, false},
        {"unload the only scene", false, false, false},
        {"unload a scene beside the active one", true, false, false},
        {"child detached to the root, beside the active scene", true, false, true},
        {"child detached to the root, in the only scene", false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<Handle<GameObject>> made;
        onBuilt = [&](const std::string& prefix, Probe* p) {
            // Cases that load B run this hook too, and a callback on its probe would add to the
            // two objects expected below.
            if (prefix != "A") return;
            p->onDestroy = [&, detach = k.detach](Probe& self) {
                made.emplace_back(GameObject::Create("Spawned"));
                GameObject* under = GameObject::Create("SpawnedChild", self.transform());
                made.emplace_back(under);
                if (detach) under->transform()->SetParent(nullptr);
            };
        };
        ASSERT_TRUE(Load("A"));
        if (k.additive) {
            ASSERT_TRUE(Load("B", LoadSceneMode::Additive));
            ASSERT_TRUE(scenes().SetActiveScene(scenes().GetSceneByName("B")));
        }
        Outcome outcome(k.viaSingleLoad ? scenes().LoadScene("B") : scenes().UnloadScene("A"));
        AdvanceFrames(2);
        EXPECT_EQ(*outcome.value, std::optional<bool>(true));
        // Exactly two entries also means that the destroy callback ran once.
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(scenes().GetSceneByName("A"), nullptr);
        for (const Handle<GameObject>& h : made) {
            if (!h) continue;  // destroyed with the scene: fine
            // Only the address is compared: a freed scene must not be read.
            EXPECT_TRUE(IsListed(h->scene())) << h->name() << " is in no loaded scene";
        }
        // A child left under the dying object goes with it.
        if (!k.detach) {
            EXPECT_FALSE(made[1]);
        }
        // The hook refers to this pass's list of handles, so it is dropped before the list goes
        // out of scope and before B is built again.
        onBuilt = nullptr;
        // Clean slate for the next case.
        ASSERT_TRUE(Load("B"));
        log.clear();
    }
    EXPECT_TRUE(problems().empty());
}

}  // namespace
