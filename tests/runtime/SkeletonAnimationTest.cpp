/*
 * Plays animations parsed from one JSON text and checks bone values, drawn sprites and completion
 * events after a given number of frames. Each test gets an object with a skeleton and a
 * subscription that notes each completion as name@frame. The expected numbers rest on sixty frames
 * to the second, so the half-second one-shot takes 30 frames. Starting an animation or changing
 * the skin acts at once, while playback moves on with the frames or, for a disabled skeleton,
 * through calls by hand.
 */
#include "runtime/animation/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/animation/AnimationJson.h"
#include "runtime/animation/UiSkeletonAnimation.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::SkeletonAnimation;

// A piece with a body and an arm: a 0.5 s one-shot that turns the arm and swaps its sprite, a
// 0.4 s loop that moves the body, and a colour skin.
constexpr const char* kPiece = R"({
  "format": 1, "name": "BOMB",
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 10},
            {"name": "arm", "parent": "body", "x": 20, "rotation": 0}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "arm", "bone": "arm", "attachment": "arm"}],
  "skins": [{"name": "default", "attachments": [
               {"slot": "body", "name": "body", "sprite": "BOMB_BODY", "width": 100, "height": 100},
               {"slot": "arm", "name": "arm", "sprite": "BOMB_ARM", "x": 5},
               {"slot": "arm", "name": "fist", "sprite": "BOMB_FIST"}]},
            {"name": "RED", "attachments": [
               {"slot": "body", "name": "body", "sprite": "BOMB_BODY_RED", "width": 100, "height": 100}]}],
  "animations": [
    {"name": "BOMBPOP", "duration": 0.5, "timelines": [
       {"type": "rotate", "bone": "arm", "keys": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]},
       {"type": "attachment", "slot": "arm", "keys": [{"time": 0, "name": "arm"}, {"time": 0.25, "name": "fist"}]},
       {"type": "color", "slot": "body", "keys": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.5, "color": [1, 1, 1, 0]}]}]},
    {"name": "BOMBIDLE", "duration": 0.4, "timelines": [
       {"type": "translate", "bone": "body", "keys": [{"time": 0, "x": 0, "y": 0}, {"time": 0.2, "x": 0, "y": 8}, {"time": 0.4, "x": 0, "y": 0}]},
       {"type": "scale", "bone": "body", "keys": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.5, "y": 1}]}]}
  ]})";

class SkeletonAnimationTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        data = rt::ParseSkeletonJson(kPiece, "piece");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // skeleton without data.
        ASSERT_TRUE(data);
        go = rt::GameObject::Create("BOMB_SKIN");
        skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        token = skeleton->completed.Subscribe([this](const SkeletonAnimation::TrackEntry& e) {
            completions.push_back(e.animation->name + "@" + std::to_string(rt::Time::frameCount()));
        });
    }
    // Bones are indexed in the order of the JSON text: root 0, body 1, arm 2. The draw list
    // follows the slots, with the body at 0 and the arm at 1, so reordering the text means
    // changing these helpers.
    float ArmRotation() const { return skeleton->skeleton()->bones()[2].rotation; }
    float BodyY() const { return skeleton->skeleton()->bones()[1].y; }
    std::string ArmSprite() const { return std::string(skeleton->drawList()[1].sprite); }

    std::shared_ptr<const rt::SkeletonData> data;
    rt::GameObject* go = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    rt::EventToken token;
    std::vector<std::string> completions;
};

TEST_F(SkeletonAnimationTest, OnceCompletesAtItsDurationAndHoldsItsLastPose) {
    const int f = rt::Time::frameCount();
    ASSERT_TRUE(skeleton->SetAnimation(0, "BOMBPOP", false));
    AdvanceFrames(15);
    // Fifteen frames are 0.25 s, half of the turn from 0 to 90 degrees, and exactly the time of
    // the key that swaps the arm for the fist.
    EXPECT_NEAR(ArmRotation(), 45, 1e-3);
    EXPECT_EQ(ArmSprite(), "BOMB_FIST");
    AdvanceFrames(14);
    // After 29 frames the animation is one frame short of its end.
    EXPECT_TRUE(completions.empty());
    AdvanceFrames(1);
    EXPECT_EQ(completions, (std::vector<std::string>{"BOMBPOP@" + std::to_string(f + 30)}));
    AdvanceFrames(60);
    // Sixty more frames neither fire the event again nor move the pose away from the last keys.
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(ArmRotation(), 90);
    EXPECT_EQ(skeleton->drawList()[0].color.a, 0);
    EXPECT_TRUE(skeleton->current()->complete);
}

TEST_F(SkeletonAnimationTest, ANewAnimationStartsFromTheSetUpPose) {
    // What the last animation keyed and the next one does not goes back to the set-up pose: a
    // pooled piece that faded out in its pop shows whole in its next idle.
    skeleton->SetAnimation(0, "BOMBPOP", false);
    AdvanceFrames(40);
    ASSERT_EQ(skeleton->drawList()[0].color.a, 0);
    skeleton->SetAnimation(0, "BOMBIDLE", true);
    // Read without a frame in between, so it is SetAnimation that puts the pose back, not the next
    // update.
    EXPECT_EQ(skeleton->drawList()[0].color.a, 1);
    EXPECT_EQ(ArmRotation(), 0);
    EXPECT_EQ(ArmSprite(), "BOMB_ARM");
    EXPECT_EQ(BodyY(), 10);
}

TEST_F(SkeletonAnimationTest, LoopingAnimationFiresNoCompletion) {
    skeleton->SetAnimation(0, "BOMBIDLE", true);
    AdvanceFrames(6);
    // Six frames are 0.1 s, halfway to the keys at 0.2 s: the offset is half of 8, and the scale
    // lies midway between 1 and 1.5.
    EXPECT_NEAR(BodyY(), 10 + 4, 1e-3);  // offset from the set-up y of 10
    EXPECT_NEAR(skeleton->skeleton()->bones()[1].scaleX, 1.25f, 1e-3);
    Advance(5);
    EXPECT_TRUE(completions.empty());
}

TEST_F(SkeletonAnimationTest, ReplacedAnimationNeverCompletesAndDetachedHandlersHearNothing) {
    skeleton->SetAnimation(0, "BOMBPOP", false);
    // Twenty frames leave the first play ten short of its end. If replacing it did not drop it,
    // its completion would turn up during the next thirty frames.
    AdvanceFrames(20);
    skeleton->SetAnimation(0, "BOMBPOP", false);
    AdvanceFrames(30);
    EXPECT_EQ(completions.size(), 1u);  // only the second play
    skeleton->completed.Unsubscribe(token);
    skeleton->SetAnimation(0, "BOMBPOP", false);
    AdvanceFrames(40);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroFreezesAndOneResumes) {
    skeleton->SetAnimation(0, "BOMBPOP", false);
    AdvanceFrames(15);
    skeleton->SetTimeScale(0);
    const int draws = skeleton->drawCount();
    Advance(2);
    EXPECT_NEAR(ArmRotation(), 45, 1e-3);
    // A frozen skeleton is not redrawn either.
    EXPECT_EQ(skeleton->drawCount(), draws);
    EXPECT_TRUE(completions.empty());
    skeleton->SetTimeScale(1);
    AdvanceFrames(15);
    // The second half of the animation is enough, so playback went on from 0.25 s and did not
    // start over.
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(SkeletonAnimationTest, SkinChangeResetsToTheSetUpPose) {
    skeleton->SetAnimation(0, "BOMBPOP", false);
    skeleton->SetEnabled(false);
    // While disabled, the skeleton moves only by this call; 0.3 s is past the key at 0.25 s, so
    // the fist is showing.
    skeleton->UpdateAndDraw(0.3f);
    EXPECT_EQ(ArmSprite(), "BOMB_FIST");
    ASSERT_TRUE(skeleton->SetSkin("RED"));
    EXPECT_EQ(ArmRotation(), 0);
    EXPECT_EQ(ArmSprite(), "BOMB_ARM");  // the default skin fills what RED lacks
    EXPECT_EQ(skeleton->drawList()[0].sprite, "BOMB_BODY_RED");
    EXPECT_FALSE(skeleton->SetSkin("PURPLE"));
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(SkeletonAnimationTest, MissingNamesAndTracksAreLoggedAndChangeNothing) {
    skeleton->SetAnimation(0, "BOMBIDLE", true);
    EXPECT_EQ(skeleton->FindAnimation("BOMBWILD"), nullptr);
    EXPECT_NE(skeleton->FindAnimation("BOMBPOP"), nullptr);
    EXPECT_FALSE(skeleton->SetAnimation(0, "BOMBWILD", false));
    // The name exists here, but only track 0 is accepted.
    EXPECT_FALSE(skeleton->SetAnimation(1, "BOMBPOP", false));
    EXPECT_EQ(skeleton->current()->animation->name, "BOMBIDLE");
    // The two refused SetAnimation calls account for both entries: asking FindAnimation for a
    // missing name reports nothing.
    ASSERT_EQ(problems().size(), 2u);
    EXPECT_NE(problems()[0].find("BOMBWILD"), std::string::npos);
}

TEST_F(SkeletonAnimationTest, DisabledSkeletonRestsButCanBeStepAndDrawnByHand) {
    skeleton->SetAnimation(0, "BOMBPOP", false);
    skeleton->SetEnabled(false);
    Advance(1);
    EXPECT_EQ(ArmRotation(), 0);
    const int draws = skeleton->drawCount();
    skeleton->UpdateAndDraw(0.25f);
    EXPECT_NEAR(ArmRotation(), 45, 1e-3);
    // One call by hand gives one draw, even though the component is disabled.
    EXPECT_EQ(skeleton->drawCount(), draws + 1);
    Advance(1);
    EXPECT_NEAR(ArmRotation(), 45, 1e-3);
}

TEST_F(SkeletonAnimationTest, DrawListPlacesSpritesThroughTheBoneChain) {
    skeleton->SetAnimation(0, "BOMBPOP", false);
    Advance(1);  // arm turned by 90 degrees, at (20, 10); its sprite 5 along the arm
    // Copied, because the list is drawn anew below before these values are checked.
    const rt::SkeletonDrawItem arm = skeleton->drawList()[1];
    EXPECT_EQ(arm.sprite, "BOMB_FIST");
    // A step of zero draws again without moving the animation on.
    skeleton->UpdateAndDraw(0);
    const rt::SkeletonDrawItem body = skeleton->drawList()[0];
    EXPECT_NEAR(body.placement.ty, 10, 1e-4);
    EXPECT_EQ(body.width, 100);
    // BOMB_FIST has no offset; the arm's own sprite would sit 5 up once turned.
    EXPECT_NEAR(arm.placement.tx, 20, 1e-4);
    EXPECT_NEAR(arm.placement.c, 1, 1e-4);
}

TEST_F(SkeletonAnimationTest, InterfaceVariantStartsOverWithItsStartingSkinAndAnimation) {
    auto* ui = rt::GameObject::Create("REWARD")->AddComponent<rt::UiSkeletonAnimation>();
    ui->SetSkeletonData(data);
    ui->startingSkin = "RED";
    ui->startingAnimation = "BOMBIDLE";
    ui->startingLoop = true;
    ui->raycastTarget = false;
    ui->SetTimeScale(1);
    // Applies the starting fields, so they have to be set before this call. The clickable flag set
    // above is left as it is.
    ASSERT_TRUE(ui->Initialize());
    EXPECT_EQ(ui->current()->animation->name, "BOMBIDLE");
    EXPECT_TRUE(ui->current()->loop);
    EXPECT_EQ(ui->drawList()[0].sprite, "BOMB_BODY_RED");
    AdvanceFrames(6);
    EXPECT_NEAR(ui->skeleton()->bones()[1].y, 14, 1e-3);
    EXPECT_FALSE(ui->raycastTarget);
}

}  // namespace
