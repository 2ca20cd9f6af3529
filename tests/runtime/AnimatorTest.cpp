/*
 * Drives an Animator, and at the end a ClipPlayer, through whole frames of 1/60 s and checks
 * state, normalized time, sampled pose and completions. SetUp builds an object with a child and a
 * controller of two layers, whose default state is already running when a test begins. Tests then
 * call Play, CrossFade or set parameters, advance frames and compare with values worked out from
 * the clip lengths. Frame counts matter to the exact frame, because a one-shot completes only
 * after its normalized time has gone above 1.
 */
#include "runtime/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/Transform.h"
#include "runtime/animation/ClipPlayer.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::AnimatedProperty;
using rt::AnimationClip;
using rt::Animator;
using rt::AnimatorController;

// The length is given apart from the curves, so a clip without any curve still takes time to play.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop,
                                    std::vector<rt::AnimationCurve> curves = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->curves = std::move(curves);
    return clip;
}

// An empty path aims the curve at the animator's own object; otherwise it names a child, as "Glow"
// does below.
rt::AnimationCurve Curve(AnimatedProperty p, std::vector<rt::Keyframe> keys, std::string path = "") {
    return rt::AnimationCurve{std::move(path), p, "", std::move(keys)};
}

class AnimatorTest : public brimtest::HeadlessFixture {
protected:
    // The base SetUp has to run first, since the objects are created in the engine it prepares.
    void SetUp() override {
        HeadlessFixture::SetUp();
        go = rt::GameObject::Create("piece");
        child = rt::GameObject::Create("Glow", go->transform());
        auto c = std::make_shared<AnimatorController>();
        c->parameters = {{"bHint", rt::AnimatorParameter::Kind::Bool, 0}, {"nLevel", rt::AnimatorParameter::Kind::Int, 0}};
        rt::AnimatorLayer base;
        base.name = "Base";
        base.defaultState = "IDLE";
        // POP moves x from 0 to 100 in 1 s, so x reads as its normalized time in percent: 0.25
        // gives 25. It also switches Glow off from 0.5 s. LEVEL2 has no clip and runs on its own
        // length of 0.3 s.
        base.states = {
            {"IDLE", Clip("idle", 0.5f, true, {Curve(AnimatedProperty::ScaleX, {{0, 1}, {0.25f, 1.2f}, {0.5f, 1}})})},
            {"POP", Clip("pop", 1.0f, false,
                         {Curve(AnimatedProperty::PositionX, {{0, 0}, {1, 100}}),
                          Curve(AnimatedProperty::Active, {{0, 1}, {0.5f, 0}}, "Glow")})},
            {"HINT", Clip("hint", 0.4f, true)},
            {"LEVEL2", {}, 1, 0.3f, false},
        };
        // An empty source name means any state. LEVEL2 can be entered by transition from IDLE
        // alone, so a test must be back in IDLE before nLevel has an effect.
        base.transitions = {
            {"", "HINT", {{"bHint", rt::AnimatorCondition::Op::IsTrue}}, 0, {}},
            {"HINT", "IDLE", {{"bHint", rt::AnimatorCondition::Op::IsFalse}}, 0, {}},
            {"IDLE", "LEVEL2", {{"nLevel", rt::AnimatorCondition::Op::Equals, 2}}, 0, {}},
        };
        // WAVE exists in this second layer alone, which makes Play search beyond the first.
        rt::AnimatorLayer overlay;
        overlay.name = "Overlay";
        overlay.states = {{"BLANK", {}, 1, 1, true}, {"WAVE", Clip("wave", 1.0f, false)}};
        c->layers = {base, overlay};
        controller = c;
        animator = go->AddComponent<Animator>();
        animator->SetController(controller);
        // Each completion is stored with its frame, so one comparison checks name, time and
        // number: POP played in frame 3 gives "POP@64".
        animator->stateCompleted.Subscribe([this](std::string_view s) {
            completions.push_back(std::string(s) + "@" + std::to_string(rt::Time::frameCount()));
        });
    }
    std::string State(int layer = 0) const { return std::string(animator->GetCurrentState(layer).name); }
    float Normalized(int layer = 0) const { return animator->GetCurrentState(layer).normalizedTime; }
    float X() const { return go->transform()->localPosition().x; }

    rt::GameObject* go = nullptr;
    rt::GameObject* child = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<const AnimatorController> controller;
    std::vector<std::string> completions;
};

TEST_F(AnimatorTest, OneShotCompletesOnceWhenItsNormalizedTimePassesOneAndThenHoldsItsLastFrame) {
    AdvanceFrames(3);
    EXPECT_EQ(State(), "IDLE");
    // Taken before Play, as the base for the expected completion frame. After 60 frames the time
    // is exactly 1 and nothing has completed yet; frame 61 goes above it.
    const int played = rt::Time::frameCount();
    ASSERT_TRUE(animator->Play("POP"));
    AdvanceFrames(30);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
    EXPECT_NEAR(X(), 50, 1e-3);
    AdvanceFrames(30);
    EXPECT_FLOAT_EQ(Normalized(), 1.0f);
    EXPECT_TRUE(completions.empty());  // complete means above 1, as the game's watches test it
    AdvanceFrames(1);
    EXPECT_EQ(completions, (std::vector<std::string>{"POP@" + std::to_string(played + 61)}));
    // 30 + 30 + 1 + 60 makes 121 frames since Play, hence 121/60 below, while x stays at its last
    // key.
    AdvanceFrames(60);
    EXPECT_EQ(State(), "POP");
    EXPECT_NEAR(Normalized(), 121.0f / 60, 1e-4);  // keeps rising while it holds the last frame
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_NEAR(animator->GetCurrentTime(), 121.0f / 60, 1e-4);
}

TEST_F(AnimatorTest, LoopingStateRisesPastOneAndNeverCompletes) {
    // 1.25 s is two and a half loops, so the clip is sampled at 0.25 s, where the ScaleX key peaks
    // at 1.2.
    AdvanceFrames(75);  // 1.25 s of a 0.5 s loop
    EXPECT_NEAR(Normalized(), 2.5f, 1e-3);
    EXPECT_NEAR(go->transform()->localScale().x, 1.2f, 1e-3);
    EXPECT_TRUE(completions.empty());
}

TEST_F(AnimatorTest, ReplacedStateNeverCompletesAndAMissingNameChangesNothing) {
    animator->Play("POP");
    AdvanceFrames(30);
    // 0.9 plus 7/60 is about 1.017, just past the end; six frames would stop at 1.0 and not
    // complete.
    animator->Play("POP", -1, 0.9f);  // replayed nearly at its end: one completion, of the new play
    AdvanceFrames(7);
    EXPECT_EQ(completions.size(), 1u);
    // This play is replaced halfway, so the count has to stay at 1 even though the frames that
    // follow would have taken it past its end.
    animator->Play("POP");
    AdvanceFrames(30);
    animator->Play("IDLE");
    AdvanceFrames(60);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(animator->Play("NOPE"));
    EXPECT_EQ(State(), "IDLE");
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("NOPE"), std::string::npos);
}

TEST_F(AnimatorTest, SpeedZeroSamplesTheStateAtTheGivenNormalizedTime) {
    // At speed 0 the time stands still but the pose is still sampled, so x moves to 25 and stays.
    animator->SetSpeed(0);
    animator->Play("POP", -1, 0.25f);
    AdvanceFrames(20);
    EXPECT_NEAR(X(), 25, 1e-3);
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
    animator->SetSpeed(2);
    // 15 frames at speed 2 are 0.5 s of clip time: 0.25 + 0.5 = 0.75, so x is 75.
    AdvanceFrames(15);
    EXPECT_NEAR(X(), 75, 1e-3);
}

TEST_F(AnimatorTest, PlayFindsTheLayerThatHoldsTheState) {
    animator->Play("WAVE");
    EXPECT_EQ(State(1), "WAVE");
    EXPECT_EQ(State(0), "IDLE");
    // With a layer given, the search is confined to it, and WAVE is not in layer 0.
    EXPECT_FALSE(animator->Play("WAVE", 0));
    // Asking for a layer that does not exist gives an empty state name, not a failure.
    EXPECT_EQ(animator->GetCurrentState(5).name, "");
}

TEST_F(AnimatorTest, BoolAndIntParametersPickStates) {
    animator->SetBool("bHint", true);
    AdvanceFrames(1);
    EXPECT_EQ(State(), "HINT");
    AdvanceFrames(5);
    EXPECT_EQ(State(), "HINT");  // an any-state transition does not restart its own target
    // Leads back to IDLE, where the transition to LEVEL2 starts. Were bHint still true, the
    // any-state transition would apply as well.
    animator->SetBool("bHint", false);
    AdvanceFrames(1);
    EXPECT_EQ(State(), "IDLE");
    animator->SetInteger("nLevel", 2);
    AdvanceFrames(1);
    EXPECT_EQ(State(), "LEVEL2");
    EXPECT_EQ(animator->GetInteger("nLevel"), 2);
    animator->SetBool("nope", true);
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(AnimatorTest, EventsCallTheirNamedHandlerAtTheirTimeOnEveryLoop) {
    // Copying the controller copies just the pointers to its clips, so the idle clip is copied too
    // before events are added. The fixture's controller stays as it was.
    auto c = std::make_shared<AnimatorController>(*controller);
    auto idle = std::make_shared<AnimationClip>(*c->layers[0].states[0].clip);
    idle->events = {{0, "OnStart"}, {0.25f, "OnMiddle"}, {0.4f, "Unhandled"}};
    c->layers[0].states[0].clip = idle;
    // Setting the controller starts IDLE from time 0, so event frames count from f: 0.25 s is
    // frame 15, the loop restarts at frame 30, and the middle comes again at 45. The event at time
    // 0 fires in the first step.
    animator->SetController(c);
    std::vector<std::string> calls;
    animator->SetEventHandler("OnStart", [&] { calls.push_back("start@" + std::to_string(rt::Time::frameCount())); });
    animator->SetEventHandler("OnMiddle", [&] { calls.push_back("middle@" + std::to_string(rt::Time::frameCount())); });
    const int f = rt::Time::frameCount();
    AdvanceFrames(60);
    const auto at = [&](const char* what, int frames) { return what + std::string("@") + std::to_string(f + frames); };
    EXPECT_EQ(calls, (std::vector<std::string>{at("start", 1), at("middle", 15), at("start", 30), at("middle", 45),
                                               at("start", 60)}));
    EXPECT_EQ(problems().size(), 1u);  // the unhandled event warns once
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheCurrentPose) {
    go->transform()->SetLocalPosition({40, 0, 0});
    // Arguments are the state, the fade's length in seconds, the layer and the start time. After
    // 15 frames POP stands at 0.75, so x is 75 there, and the fade is at one half: (40 + 75) / 2 =
    // 57.5.
    animator->CrossFade("POP", 0.5f, -1, 0.5f);  // POP at 0.5 puts x at 50
    AdvanceFrames(15);
    EXPECT_NEAR(X(), (40 + 75) / 2.0f, 1e-2);  // halfway from the pose at the fade's start
    AdvanceFrames(15);
    EXPECT_NEAR(X(), 100, 1e-3);
}

TEST_F(AnimatorTest, RebindRestoresTheDefaultPoseParametersAndState) {
    // 7 matches no transition, so it changes no state and serves just to show that Rebind puts the
    // default back.
    animator->SetInteger("nLevel", 7);
    animator->Play("POP");
    // 40 frames take POP to about 0.67, past the key that switches Glow off at 0.5.
    AdvanceFrames(40);
    EXPECT_FALSE(child->activeSelf());
    animator->Rebind();
    // Disabled with no frame in between, so the checks below see what Rebind itself wrote and not
    // a later sample.
    animator->SetEnabled(false);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(animator->GetInteger("nLevel"), 0);
    EXPECT_EQ(State(), "IDLE");
    AdvanceFrames(10);
    EXPECT_EQ(Normalized(), 0);  // disabled: neither advances nor samples
}

TEST_F(AnimatorTest, HonoursTheTimeScaleUnlessOnUnscaledTimeAndStopsWhileInactive) {
    // At half scale 60 frames give POP 0.5 s. The 12 unscaled frames then add a full 0.2 s, which
    // makes 0.7.
    rt::Time::SetTimeScale(0.5f);
    animator->Play("POP");
    AdvanceFrames(60);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
    animator->SetUnscaledTime(true);
    AdvanceFrames(12);
    EXPECT_NEAR(Normalized(), 0.7f, 1e-4);
    // Time spent inactive adds nothing, and activating again resumes POP at 0.7 instead of
    // starting the default state.
    go->SetActive(false);
    AdvanceFrames(60);
    go->SetActive(true);
    EXPECT_NEAR(Normalized(), 0.7f, 1e-4);
}

TEST_F(AnimatorTest, ClipPlayerReportsPlayingUntilAOneShotEnds) {
    auto* other = rt::GameObject::Create("legacy");
    auto* player = other->AddComponent<rt::ClipPlayer>();
    player->AddClip(Clip("spin", 0.5f, false, {Curve(AnimatedProperty::RotationZ, {{0, 0}, {0.5f, 90}})}));
    player->AddClip(Clip("loop", 0.2f, true));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->Play("spin"));
    // 30 frames reach the end of spin exactly, which still counts as playing; one more frame ends
    // it. The rotation stays at its last key, 90 degrees.
    AdvanceFrames(30);
    EXPECT_TRUE(player->IsPlaying("spin"));
    AdvanceFrames(1);
    EXPECT_FALSE(player->IsPlaying("spin"));
    EXPECT_NEAR(other->transform()->localEulerAngles().z, 90, 1e-3);
    player->Play("loop");
    // 100 frames are about 1.67 s, more than eight rounds of the 0.2 s loop.
    AdvanceFrames(100);
    EXPECT_TRUE(player->IsPlaying("loop"));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->Play("missing"));
}

}  // namespace
