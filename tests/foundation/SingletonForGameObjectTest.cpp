/*
 * Pins down the life cycle of the component singleton and the plain singleton, and the rules of
 * the observer list. Service writes each set-up and termination with its id into a shared list of
 * events, and a table of step sequences compares that list with the expected one. The ids come
 * from a shared counter, so the list also tells which object ran. SetUp clears both globals, and
 * the table test calls it again for each case.
 */
#include "foundation/SingletonForGameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/AbstractObserver.h"
#include "foundation/Singleton.h"
#include "runtime/SceneManager.h"
#include "support/HeadlessFixture.h"

namespace {

std::vector<std::string> events;
int made = 0;

class Service : public Brimlet::SingletonForGameObject<Service> {
public:
    // The id is taken at construction, so a duplicate whose own set-up never runs still uses one
    // up: after the Pair scene the next service is 3.
    Service() : id(++made) {}
    void BrimAwake() override {
        events.push_back("awake " + std::to_string(id));
        // Registration comes first, so the service finds itself.
        sawSelf = Instance() == this;
    }
    void Term() override { events.push_back("term " + std::to_string(id)); }
    int id;
    bool sawSelf = false;
};

class SingletonForGameObjectTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Cleared after the base set-up, so whatever the previous engine's shutdown wrote does not
        // leak into the next case.
        events.clear();
        made = 0;
        engine().scenes().RegisterScene("Pair", [](rt::Scene&) {
            rt::GameObject::Create("first")->AddComponent<Service>();
            rt::GameObject::Create("second")->AddComponent<Service>();
        });
        engine().scenes().RegisterScene("Empty", [](rt::Scene&) {});
    }
    void Load(const char* scene) {
        (void)engine().scenes().LoadScene(scene);
        AdvanceFrames(1);
    }
    /// The second component of the "Pair" scene.
    Service* Second() { return rt::GameObject::Find("second")->GetComponent<Service>(); }
};

struct SequenceCase {
    const char* name;
    std::function<void()> steps;
    std::vector<std::string> expected;
};

TEST_F(SingletonForGameObjectTest, SequencesFollowTheRegisteredInstance) {
    const std::vector<SequenceCase> cases = {
        {"first use makes one instance and sets it up before returning",
         [&] {
             Service* s = Service::Instance();
             events.push_back(s->sawSelf ? "found itself" : "did not find itself");
             events.push_back(Service::Instance() == s ? "same again" : "another");
         },
         {"awake 1", "found itself", "same again"}},
        {"a duplicate re-runs the registered instance's set-up, never its own",
         [&] { Load("Pair"); },
         {"awake 1", "awake 1"}},
        {"destroying the duplicate releases the registered instance",
         [&] {
             Load("Pair");
             // Service 2 found 1 already registered. Destroying 2 still terminates 1 and leaves
             // nothing registered, so the next use makes 3.
             rt::Destroy(Second());
             AdvanceFrames(1);
             // Asked before Instance(), which would create a service and hide the empty state.
             events.push_back(Service::HasInstance() ? "registered" : "none");
             Service::Instance();
         },
         {"awake 1", "awake 1", "term 1", "none", "awake 3"}},
        {"the instance dies with its scene and the next use makes a fresh one",
         [&] {
             Load("Empty");
             // Made inside the active scene, so loading the next scene takes it down.
             Service::Instance();
             Load("Empty");
             events.push_back(Service::HasInstance() ? "registered" : "none");
             Service::Instance();
         },
         {"awake 1", "term 1", "none", "awake 2"}},
        {"release terminates once; a second release does nothing",
         [&] {
             Service::Instance();
             Service::Release();
             Service::Release();
             AdvanceFrames(1);
         },
         {"awake 1", "term 1"}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once for this test, so each pass first takes the standing
        // engine down; the last one is left to gtest.
        TearDown();
        SetUp();
        c.steps();
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(SingletonForGameObjectTest, InstanceIsMadeInTheSceneActiveAtThatMoment) {
    Load("Empty");
    Service* s = Service::Instance();
    EXPECT_EQ(s->gameObject()->scene(), engine().scenes().GetActiveScene());
    EXPECT_NE(s->gameObject()->scene(), engine().scenes().KeptScene());
}

struct Plain : Brimlet::Singleton<Plain> {
    int value = 0;
};

TEST(SingletonTest, NewInstanceLeavesEarlierReferencesOnTheOldObject) {
    // Held across NewInstance: the old object must outlive its replacement, or the last check
    // would read freed memory.
    Plain& before = Plain::Instance();
    before.value = 7;
    Plain::NewInstance();
    EXPECT_EQ(Plain::Instance().value, 0);
    EXPECT_NE(&Plain::Instance(), &before);
    EXPECT_EQ(before.value, 7);  // still alive and untouched
}

struct Counter : Brimlet::AbstractObserver<int> {
    void Notify() override {
        for (int o : _listObserver) NotifyAlone(o);
    }
    void NotifyAlone(int observer) override { notified.push_back(observer); }
    std::vector<int> notified;
};

TEST(AbstractObserverTest, AttachTwiceKeepsOneEntryNotifiedOnce) {
    Counter subject;
    subject.Attach(4);
    subject.Attach(4);
    subject.Attach(5);
    // No Notify has run yet: Attach itself notifies a new observer, and the repeated 4 is ignored.
    EXPECT_EQ(subject.notified, (std::vector<int>{4, 5}));
    subject.Detach(4);
    subject.notified.clear();
    subject.Notify();
    EXPECT_EQ(subject.notified, (std::vector<int>{5}));
}

}  // namespace
