/*
 * Runs the wait routines for animator states, skeletons and particles on a host component and
 * checks the frame in which each one ends. Watch starts a routine, and the fixture's own
 * AdvanceFrames steps the engine while looking for the end. Expected values are frame counts from
 * the start at 1/60 s a frame, with one more frame where the routine sees the result in the frame
 * after it happened.
 */
#include "runtime/animation/AnimationWaits.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/particles/ParticleSystem.h"
#include "support/HeadlessFixture.h"

namespace {

// Adds nothing to Component; it is there to own the routines.
class Host : public rt::Component {};

class AnimationWaitsTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        host = rt::GameObject::Create("host")->AddComponent<Host>();
    }
    // Runs `wait` on the host; AdvanceFrames below notes the frame in which it ended.
    void Watch(rt::Routine wait) {
        // Reset first, since a test may watch several waits in turn. A wait can finish inside
        // StartRoutine, and that has to be noted here, or the next step would record it a frame
        // late.
        endedAt = -1;
        watched = host->StartRoutine(std::move(wait));
        if (!watched.IsRunning()) endedAt = rt::Time::frameCount();
    }
    // Hides the fixture's version and steps one frame at a time, so endedAt is the exact frame and
    // not the end of a batch. The endedAt < 0 test keeps the first frame found.
    void AdvanceFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            HeadlessFixture::AdvanceFrames(1);
            if (endedAt < 0 && !watched.IsRunning()) endedAt = rt::Time::frameCount();
        }
    }
    rt::RoutineHandle watched;
    Host* host = nullptr;
    int endedAt = -1;
};

TEST_F(AnimationWaitsTest, StateWaitEndsAfterCompletionOrWhenItCanNeverComplete) {
    auto controller = std::make_shared<rt::AnimatorController>();
    // Neither state has a clip, so they run on their own lengths: PLAY lasts 0.5 s, or 30 frames,
    // and IDLE loops.
    controller->layers.push_back({"Base", {{"IDLE", {}, 1, 1, true}, {"PLAY", {}, 1, 0.5f, false}}, "IDLE", {}});
    auto* animator = rt::GameObject::Create("toast")->AddComponent<rt::Animator>();
    animator->SetController(controller);
    struct Case {
        const char* name;
        void (*interrupt)(rt::Animator*);
        int frames;
    };
    const Case cases[] = {
        {"completes", nullptr, 32},  // passes normalized time 1 in frame 31, seen by the routines of 32
        {"replaced", [](rt::Animator* a) { a->Play("IDLE"); }, 11},
        {"disabled", [](rt::Animator* a) { a->SetEnabled(false); }, 11},
        {"destroyed", [](rt::Animator* a) { rt::Destroy(a->gameObject()); }, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!animator) {
            animator = rt::GameObject::Create("toast")->AddComponent<rt::Animator>();
            animator->SetController(controller);
        }
        // Undoes the "disabled" case before the next Play.
        animator->SetEnabled(true);
        const int start = rt::Time::frameCount();
        animator->Play("PLAY");
        Watch(rt::WaitForState(animator, "PLAY"));
        // The interruption comes after frame 10, well before PLAY's end, so the wait should notice
        // it in frame 11.
        AdvanceFrames(10);
        if (c.interrupt) c.interrupt(animator);
        // The last case destroys the object, so the pointer is dropped here and not used again.
        if (c.interrupt == cases[3].interrupt) animator = nullptr;
        AdvanceFrames(40);
        EXPECT_EQ(endedAt, start + c.frames);
    }
    Watch(rt::WaitForState(rt::GameObject::Create("other")->AddComponent<rt::Animator>(), "NOPE"));
    EXPECT_NE(endedAt, -1);  // ends at once, with an error
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(AnimationWaitsTest, SkeletonWaitEndsAtCompletionAndParticleWaitWhenNothingIsAlive) {
    auto data = std::make_shared<rt::SkeletonData>();
    // 0.25 s is 15 frames. A skeleton completes on reaching its duration, with no extra frame as
    // for an animator state, and the routine sees that in frame 16.
    data->animations = {{"POP", 0.25f, {}}, {"IDLE", 0.25f, {}}};
    auto* skeleton = rt::GameObject::Create("piece")->AddComponent<rt::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    skeleton->SetAnimation(0, "POP", false);
    int start = rt::Time::frameCount();
    Watch(rt::WaitForSkeleton(skeleton));
    AdvanceFrames(30);
    EXPECT_EQ(endedAt, start + 16);
    skeleton->SetAnimation(0, "IDLE", true);
    Watch(rt::WaitForSkeleton(skeleton));
    AdvanceFrames(60);
    EXPECT_EQ(endedAt, -1);  // a loop only ends the wait when replaced
    skeleton->ClearTrack();
    AdvanceFrames(1);
    EXPECT_NE(endedAt, -1);

    auto* ps = rt::GameObject::Create("pop")->AddComponent<rt::ParticleSystem>();
    // The burst emits three particles at time 0, and they are gone after 0.25 s. Nothing is alive
    // from then on, but the wait must still last until the 0.5 s duration is over.
    ps->settings = {.duration = 0.5f, .startLifetime = 0.25f, .rateOverTime = 0, .bursts = {{0, 3}}};
    ps->Play();
    start = rt::Time::frameCount();
    Watch(rt::WaitForParticles(ps));
    AdvanceFrames(60);
    EXPECT_EQ(endedAt, start + 31);  // emission ends at 0.5 s, its last particles at 0.25 s
}

}  // namespace
