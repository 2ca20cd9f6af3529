/*
 * Checks, frame by frame, when the completion of a played animation runs. Two routes are covered:
 * BrimletAnimationManager, which holds callbacks in counted wrappers, and AnimationPlayer, whose
 * animator plays hand back a routine handle. The fixture gives each test one animator, and
 * callbacks write names and frame numbers into a shared log that the tests compare. The manager
 * drops its callbacks when the animator is deactivated or destroyed during a watch, while
 * AnimationPlayer still completes in those cases unless its routine is stopped. Skeleton and
 * particle plays follow their own completion rules and are tested last.
 */
#include "foundation/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BrimletAnimationManager.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/animation/AnimationJson.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/particles/ParticleSystem.h"
#include "foundation/BrimSDK.h"
#include "support/HeadlessFixture.h"

namespace {

using Brimlet::AnimCallback;
using Brimlet::AnimationPlayer;
using Manager = Brimlet::BrimletAnimationManager;

// At 60 frames a second, "POP" (0.04 s) passes normalized time 1 in its third frame; "IDLE" loops.
class AnimationPlayerTest : public brimtest::HeadlessFixture {
protected:
    // Also called by hand between table cases, so it must rebuild everything a test touches: it
    // empties the log, replaces go and animator, and takes the start frame last so that logged
    // frames count from zero.
    void SetUp() override {
        HeadlessFixture::SetUp();
        log.clear();
        go = rt::GameObject::Create("piece");
        animator = go->AddComponent<rt::Animator>();
        auto c = std::make_shared<rt::AnimatorController>();
        rt::AnimatorLayer base;
        base.name = "Base";
        base.defaultState = "IDLE";
        // In each state the fourth value is the length in seconds and the last tells whether it
        // loops. IDLE is the default state, so a test can tell that a play had no effect by
        // finding IDLE still current.
        base.states = {{"IDLE", {}, 1, 0.5f, true}, {"POP", {}, 1, 0.04f, false}, {"MAKE", {}, 1, 0.04f, false}};
        c->layers = {base};
        c->parameters = {{"bOpen", rt::AnimatorParameter::Kind::Bool, 0}};
        animator->SetController(c);
        start = rt::Time::frameCount();
    }
    /// Notes "name@frame", frames counted from the start of the test.
    std::function<void()> Note(std::string name) {
        // The frame is read when the callback runs, not when it is made. The name is captured by
        // value because the callback may run many frames after Note returns.
        return [this, name] { log.push_back(name + "@" + std::to_string(rt::Time::frameCount() - start)); };
    }
    size_t Wrappers() { return Manager::Instance()->wrapperCount(); }

    std::vector<std::string> log;
    rt::GameObject* go = nullptr;
    rt::Animator* animator = nullptr;
    int start = 0;
};

// An owner whose handler registers as a persistent callback, as the pieces do.
struct Owner {
    std::vector<std::string>* log;
    rt::Animator* animator;
    bool loopOnEnd = false;
    void OnEnd() {
        log->push_back("end@" + std::to_string(rt::Time::frameCount()));
        if (loopOnEnd) Manager::PlayAnimatorLoop(animator, "IDLE");
    }
    // Each call builds a new AnimCallback, yet the manager matches it by owner and method: adding
    // it twice registers it once, and a freshly built one can remove it.
    AnimCallback Callback() { return AnimCallback::Of(this, &Owner::OnEnd); }
};

// A one-shot callback runs exactly once, even if its play is cut short. The first play is replaced
// at frame 1, so its callback runs there, inside the second PlayAnimator call. The second play
// starts at frame 1 and completes four frames later, at frame 5. Frames 1 + 10 = 11 have passed
// when the pending one is flushed by the loop.
TEST_F(AnimationPlayerTest, OneShotCallbacksOfTheManager) {
    Manager::PlayAnimator(animator, "POP", Note("first"));
    AdvanceFrames(1);
    Manager::PlayAnimator(animator, "POP", Note("second"));  // cuts the first play short
    EXPECT_EQ(log, (std::vector<std::string>{"first@1"}));
    AdvanceFrames(10);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "second@5");
    EXPECT_EQ(Wrappers(), 0u);

    Manager::PlayAnimator(animator, "POP", Note("pending"));
    Manager::PlayAnimatorLoop(animator, "IDLE");  // a loop calls the pending callback now
    EXPECT_EQ(log.back(), "pending@11");
    Manager::PlayAnimator(animator, "POP");  // nothing pending, nothing registered
    EXPECT_EQ(Wrappers(), 0u);
}

TEST_F(AnimationPlayerTest, PersistentCallbacksRunOnceAfterEachOneShot) {
    Owner owner{&log, animator};
    Manager::AddPersistentCompleteCallBack(animator, owner.Callback());
    Manager::AddPersistentCompleteCallBack(animator, owner.Callback());  // the same handler, once
    Manager::PlayAnimator(animator, "POP");
    // At 1/60 s a frame, 0.04 s is 2.4 frames, so the end is passed in frame 3, but the watch only
    // reports it in frame 4.
    AdvanceFrames(3);
    EXPECT_TRUE(log.empty());
    AdvanceFrames(1);  // the first frame in which the state is past its end
    EXPECT_EQ(log, (std::vector<std::string>{"end@" + std::to_string(start + 4)}));
    Manager::PlayAnimatorLoop(animator, "IDLE");
    AdvanceFrames(60);
    EXPECT_EQ(log.size(), 1u);  // never for a loop
    EXPECT_EQ(Wrappers(), 1u);  // still registered
    Manager::RemovePersistentCompleteCallBack(animator, owner.Callback());
    EXPECT_EQ(Wrappers(), 0u);  // the last one removed releases the wrapper
}

// The owner starts a loop from inside its own completion handler. That must neither call the
// handler again nor remove it: the log stays at one entry while IDLE loops, and the later MAKE
// play brings it to two without a new registration.
TEST_F(AnimationPlayerTest, PersistentCallbackThatLoopsEndsTheWatchAndStaysRegistered) {
    Owner owner{&log, animator, true};
    Manager::AddPersistentCompleteCallBack(animator, owner.Callback());
    Manager::PlayAnimator(animator, "POP");
    AdvanceFrames(10);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(animator->GetCurrentState(0).name, "IDLE");
    Manager::PlayAnimator(animator, "MAKE");
    AdvanceFrames(10);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(AnimationPlayerTest, ManagerCallbacksThatAreNeverCalled) {
    Owner owner{&log, animator};
    struct Case {
        const char* name;
        std::function<void()> steps;
    };
    // The steps reach go and animator through the fixture and owner by reference, so each case
    // sees the objects made by the SetUp just before it and not those alive when the table was
    // built.
    const std::vector<Case> cases = {
        {"a play on an inactive object plays nothing and keeps nothing",
         [&] {
             go->SetActive(false);
             Manager::PlayAnimator(animator, "POP", Note("inactive"));
             go->SetActive(true);
             EXPECT_EQ(animator->GetCurrentState(0).name, "IDLE");
         }},
        {"an animator deactivated during the watch drops its callbacks",
         [&] {
             Manager::AddPersistentCompleteCallBack(animator, owner.Callback());
             Manager::PlayAnimator(animator, "POP", Note("deactivated"));
             AdvanceFrames(1);
             go->SetActive(false);
             AdvanceFrames(1);
             go->SetActive(true);
             Manager::PlayAnimator(animator, "POP");  // the persistent callback was unregistered
         }},
        {"an animator destroyed during the watch drops its callbacks",
         [&] {
             Manager::PlayAnimator(animator, "POP", Note("destroyed"));
             rt::Destroy(go);
         }},
        {"the form with an argument does nothing", [&] { Manager::PlayAnimator(animator, "POP", [](int) {}, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is torn down and built again so that no case inherits a deactivated or
        // destroyed object. The calls stay balanced, since the framework's own TearDown closes the
        // last SetUp. The owner outlives the rebuild and needs the new animator.
        TearDown();
        SetUp();
        owner.animator = animator;
        c.steps();
        AdvanceFrames(60);
        EXPECT_TRUE(log.empty());
    }
}

// Callers may wait on this completion, so it comes in every case here. The normal play ends at
// frame 4. The inactive one is requested at frame 10 and completes at 11, and the trigger is
// requested at 11 and completes at 12 although its object has been destroyed.
TEST_F(AnimationPlayerTest, EndWaitAlwaysCompletes) {
    AnimationPlayer::PlayAnimator(animator, "POP", Note("played"));
    AdvanceFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"played@4"}));

    go->SetActive(false);  // nothing is played, and the completion comes one frame later
    AnimationPlayer::PlayAnimator(animator, "POP", Note("inactive"));
    AdvanceFrames(1);
    EXPECT_EQ(log.back(), "inactive@11");
    go->SetActive(true);

    rt::RoutineHandle h = AnimationPlayer::PlayTriggerAnimator(animator, "bOpen", true, Note("trigger"));
    EXPECT_TRUE(animator->GetBool("bOpen"));
    EXPECT_TRUE(h.IsRunning());
    rt::Destroy(go);  // gone on the way: the completion still runs
    AdvanceFrames(2);
    EXPECT_EQ(log.back(), "trigger@12");
}

TEST_F(AnimationPlayerTest, StoppedRoutineNeverCompletes) {
    rt::RoutineHandle h = AnimationPlayer::PlayAnimator(animator, "POP", Note("stopped"));
    // The routine is stopped through BrimSDK, not through the animated object. Stopping the handle
    // is what cancels the completion; ten frames are well past frame 4, where it would have run.
    Brimlet::BrimSDK::Instance()->StopRoutine(h);
    AdvanceFrames(10);
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimationPlayerTest, PlayMecanimPlaysAsPlayAnimator) {
    rt::RoutineHandle h = AnimationPlayer::PlayMecanim(animator, "POP", Note("mecanim"));
    EXPECT_TRUE(h.IsRunning());
    AdvanceFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"mecanim@4"}));
    EXPECT_FALSE(h.IsRunning());

    animator->SetEnabled(false);  // the form without completion enables it and plays at once
    AnimationPlayer::PlayMecanim(animator, "MAKE");
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->GetCurrentState().name, "MAKE");
}

constexpr const char* kSkeleton = R"({"format": 1, "name": "FX",
  "bones": [{"name": "root"}], "slots": [], "skins": [{"name": "default", "attachments": []}],
  "animations": [{"name": "BURST", "duration": 0.05, "timelines": []}, {"name": "SPIN", "duration": 0.05, "timelines": []}]})";

// A completion belongs to the skeleton's next completion event, not to the animation named in the
// call. The unknown NOPE is reported as missing from fx but leaves its callback waiting, and SPIN,
// played without a callback, sets it off. BURST then finds nothing waiting, so the log stays at
// one entry.
TEST_F(AnimationPlayerTest, SkeletonCompletionWaitsForTheNextCompletionEvent) {
    auto* skeleton = rt::GameObject::Create("fx")->AddComponent<rt::SkeletonAnimation>();
    skeleton->SetSkeletonData(rt::ParseSkeletonJson(kSkeleton, "fx"));
    AnimationPlayer::PlaySkeleton(skeleton, "NOPE", Note("next"));
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_EQ(problems()[0], "fx에 NOPE은 없는 애니메이션입니다.");
    AdvanceFrames(30);
    EXPECT_TRUE(log.empty());  // nothing plays, so nothing completes
    AnimationPlayer::PlaySkeleton(skeleton, "SPIN");
    AdvanceFrames(30);
    EXPECT_EQ(log.size(), 1u);  // called at whatever completes next, and once
    AnimationPlayer::PlaySkeleton(skeleton, "BURST");
    AdvanceFrames(30);
    EXPECT_EQ(log.size(), 1u);

    AnimationPlayer::StopSkeleton(skeleton);
    EXPECT_EQ(skeleton->timeScale(), 0.0f);
    AnimationPlayer::PlaySkeleton(skeleton, "");  // an empty name does nothing
    EXPECT_EQ(skeleton->timeScale(), 0.0f);
}

TEST_F(AnimationPlayerTest, ParticleCompletionOnceNoneIsAlive) {
    auto* ps = rt::GameObject::Create("sparks")->AddComponent<rt::ParticleSystem>();
    // Emission of 0.1 s plus a particle life of 0.1 s makes about 12 frames, so 60 frames leave a
    // wide margin. The object starts inactive to show that playing activates it.
    ps->settings.duration = 0.1f;
    ps->settings.startLifetime = 0.1f;
    ps->gameObject()->SetActive(false);
    AnimationPlayer::PlayParticleSystem(ps, Note("done"));
    EXPECT_TRUE(ps->gameObject()->activeSelf());
    AdvanceFrames(60);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FALSE(ps->IsAlive(true));
}

}  // namespace
