// The animation system visits only the skeletons and animators that are active and playing, kept
// so by activation, by playing and stopping, and by destruction, and it steps them in the order
// they registered whatever the order in which they started: completions in one frame keep that
// order, and what a completion handler enables or disables counts in the same pass.
#include "runtime/animation/AnimationSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/animation/AnimationJson.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::SkeletonAnimation;

// A 0.1 s one-shot and a loop.
constexpr const char* kPiece = R"({
  "format": 1, "name": "PIECE",
  "bones": [{"name": "root"}],
  "slots": [],
  "skins": [{"name": "default", "attachments": []}],
  "animations": [{"name": "POP", "duration": 0.1, "timelines": []},
                 {"name": "IDLE", "duration": 0.4, "timelines": []}]})";

class AnimationSystemTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        data = rt::ParseSkeletonJson(kPiece, "piece");
        ASSERT_TRUE(data);
    }

    /// A skeleton on its own object, recording its completions by name.
    SkeletonAnimation* Piece(const std::string& name) {
        auto* skeleton = rt::GameObject::Create(name)->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        tokens.push_back(skeleton->completed.Subscribe([this, name](const SkeletonAnimation::TrackEntry&) { completions.push_back(name); }));
        return skeleton;
    }
    rt::AnimationSystem& system() { return rt::Engine::Current().animation(); }

    std::shared_ptr<const rt::SkeletonData> data;
    std::vector<rt::EventToken> tokens;
    std::vector<std::string> completions;
};

TEST_F(AnimationSystemTest, OnlyActivePlayingSkeletonsAndAnimatorsAreVisited) {
    const std::size_t before = system().steppingSkeletons();
    // A pool: many skeletons built, none shown.
    std::vector<SkeletonAnimation*> pool;
    for (int i = 0; i < 50; ++i) {
        pool.push_back(Piece("pooled"));
        pool.back()->SetAnimation(0, "IDLE", true);
        pool.back()->gameObject()->SetActive(false);
    }
    SkeletonAnimation* resting = Piece("resting");  // shown, playing nothing
    EXPECT_EQ(system().steppingSkeletons(), before);

    pool[0]->gameObject()->SetActive(true);
    resting->SetAnimation(0, "POP", false);
    EXPECT_EQ(system().steppingSkeletons(), before + 2);
    pool[0]->SetEnabled(false);
    resting->ClearTrack();
    EXPECT_EQ(system().steppingSkeletons(), before);
    pool[1]->gameObject()->SetActive(true);
    rt::Destroy(pool[1]->gameObject());
    AdvanceFrames(1);
    EXPECT_EQ(system().steppingSkeletons(), before);

    auto* animator = rt::GameObject::Create("animated")->AddComponent<rt::Animator>();
    const std::size_t animators = system().steppingAnimators();
    auto controller = std::make_shared<rt::AnimatorController>();
    controller->layers.emplace_back();
    rt::AnimatorState show;
    show.name = "SHOW";
    show.length = 1;
    controller->layers[0].states.push_back(show);
    animator->SetController(controller);
    EXPECT_EQ(system().steppingAnimators(), animators + 1);
    animator->gameObject()->SetActive(false);
    EXPECT_EQ(system().steppingAnimators(), animators);
}

TEST_F(AnimationSystemTest, StepsInRegistrationOrderAndHandlersChangeTheSamePass) {
    SkeletonAnimation* first = Piece("first");
    SkeletonAnimation* second = Piece("second");
    SkeletonAnimation* third = Piece("third");
    SkeletonAnimation* fourth = Piece("fourth");
    // Shown and started in the reverse order; all four complete in one frame.
    for (SkeletonAnimation* s : {fourth, third, second, first}) {
        s->gameObject()->SetActive(false);
        s->SetAnimation(0, "POP", false);
        s->gameObject()->SetActive(true);
    }
    AdvanceFrames(6);
    ASSERT_EQ(completions, (std::vector<std::string>{"first", "second", "third", "fourth"}));

    // The first one's handler hides the second and shows the fourth again, all due in the frame.
    completions.clear();
    for (SkeletonAnimation* s : {first, second, third, fourth}) s->SetAnimation(0, "POP", false);
    AdvanceFrames(5);
    fourth->SetEnabled(false);
    tokens.push_back(first->completed.Subscribe([&](const SkeletonAnimation::TrackEntry&) {
        second->SetEnabled(false);
        fourth->SetEnabled(true);
    }));
    AdvanceFrames(1);
    EXPECT_EQ(completions, (std::vector<std::string>{"first", "third", "fourth"}));
    AdvanceFrames(1);
    EXPECT_EQ(completions.size(), 3u);
}

}  // namespace
