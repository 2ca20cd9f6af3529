// The scene effects on the headless board's scene pools: the collect throws' counting, flight
// and holding of the engine, the members' visuals and scales, the combo toast's tiers, the
// shuffle banner, the reward coin, and the piggy bank's animation choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BoardTestSupport.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/CollectThrowEffect.h"
#include "puzzle/engine/GameSceneEffectManager.h"
#include "puzzle/engine/RewardThrowEffects.h"
#include "puzzle/engine/SceneToastEffects.h"
#include "puzzle/skills/UIPiggyBankCollectingEffect.h"
#include "runtime/Layers.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/ui/Text.h"
#include "support/DevelopmentLog.h"
#include "userdata/UserData.h"

namespace {

// Drives the scene effects frame by frame and watches two lists. An effect in effects() keeps
// IsStable() false until it ends, while one in independentEffects() runs without holding the
// engine. A collect throw lowers currentRealCount as soon as it is added and currentcount() when
// it lands, so the tests read the gap between the two as a piece in flight. Target() has to run
// before a throw is added, because it supplies both the count and the icon the throw flies to.
class SceneEffectTest : public boardtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        icon = rt::GameObject::Create("GoalIcon");
        // Every throw that uses Target() ends here, so the landing checks compare against x 300
        // and y 500.
        icon->transform()->SetPosition({300, 500, 0});
    }

    /// A clear target of `count` plain pieces, its icon on the HUD, as the level's only target.
    std::shared_ptr<CollectData> Target(int count, const char* entry = "BA") {
        auto target = std::make_shared<CollectData>();
        // Builds the same "head:count" text a level's clear entry uses; Target(3) parses "BA:3".
        target->ParseData(std::string(entry) + ":" + std::to_string(count));
        target->targetUI = rt::Handle<rt::GameObject>(icon);
        // Replaces the whole target list, so bringing this one count to zero clears the level.
        // That is what decides whether a throw holds the engine.
        GameState::Instance()->collectTargets = {target};
        return target;
    }

    static GameSceneEffectManager& Effects() { return *GameSceneEffectManager::Instance(); }

    /// Frames until the shown count of `target` drops below `shown`; -1 if it never does.
    int FramesUntilLanded(const CollectData& target, int shown, int limit = 200) {
        // Counts from 1, so the result is the number of frames advanced, the landing frame
        // included. At 0.02 s a frame the default limit of 200 allows 4 s.
        for (int frame = 1; frame <= limit; ++frame) {
            AdvanceFrames(1);
            if (target.currentcount() < shown) return frame;
        }
        // Callers need no separate check for -1: in a timing sum such as 0.5 + frames * 0.02 it
        // gives 0.48, far outside the 0.05 tolerance around 1.0.
        return -1;
    }

    rt::GameObject* icon = nullptr;
};

TEST_F(SceneEffectTest, APieceCollectedWhileTheLevelRunsCountsAtOnceAndShowsOnLanding) {
    auto target = Target(3);
    int changes = 0;
    // Subscribed before the throw is added, so a notification sent at the early drop of
    // currentRealCount would be counted too. The single change expected after landing shows that
    // only the shown count notifies.
    target->VALUE_CHANGED.Subscribe([&] { ++changes; });
    Effects().AddDefaultCollectThrow(target, {0, 50, 0}, 0, 1, 1);
    EXPECT_EQ(target->currentRealCount, 2);
    EXPECT_EQ(target->currentcount(), 3);
    EXPECT_TRUE(Effects().IsStable());  // the engine does not wait for it
    ASSERT_EQ(Effects().independentEffects().size(), 1u);
    auto* throwEffect = dynamic_cast<CollectThrowEffect*>(Effects().independentEffects()[0].get());
    ASSERT_NE(throwEffect, nullptr);
    EXPECT_EQ(throwEffect->destination(), (rt::Vec3{300, 500, 0}));
    EXPECT_FLOAT_EQ(throwEffect->finalScale(), 0.7f);
    // A handle rather than a raw pointer, because the container is destroyed after landing and the
    // test then asks whether it is gone. A handle turns false once its object has been destroyed.
    rt::Handle<rt::GameObject> container(throwEffect->container());
    EXPECT_EQ(container->transform()->parent(), Effects().transform());
    EXPECT_EQ(container->GetComponent<rt::SpriteRenderer>()->sprite, target->GetTargetIcon());

    // Halfway, x has leant back from the icon and y has barely left.
    Advance(0.5);
    const rt::Vec3 half = container->transform()->position();
    // The start is x 0 and the icon is at x 300, so a negative x means the piece first moves away
    // from its goal. In y it has covered less than 20 of the 450 units from 50 to 500.
    EXPECT_LT(half.x, 0.0f);
    EXPECT_LT(half.y, 70.0f);
    EXPECT_EQ(target->currentcount(), 3);

    const int frames = FramesUntilLanded(*target, 3);
    // The flight takes about one second: 0.5 s already advanced plus some 25 frames of 0.02 s. The
    // tolerance allows two frames either way.
    EXPECT_NEAR(0.5 + frames * 0.02, 1.0, 0.05);
    EXPECT_EQ(target->currentcount(), 2);
    EXPECT_EQ(changes, 1);
    // The container must outlive the landing frame, since its final position and scale are read
    // next; it is gone two frames later.
    ASSERT_TRUE(container);
    EXPECT_NEAR(container->transform()->position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(container->transform()->position().y, 500.0f, 1e-3f);
    EXPECT_NEAR(container->transform()->localScale().x, 0.7f, 1e-5f);
    AdvanceFrames(2);
    EXPECT_TRUE(Effects().independentEffects().empty());
    EXPECT_FALSE(container);  // disposed of
}

// The count starts at 2. The first throw takes it to 1 and runs independently, the second takes it
// to 0 and holds the engine, and the third takes it to -1 and holds it as well. So the list the
// engine waits for has two entries and the independent one has one.
TEST_F(SceneEffectTest, TheThrowThatCompletesTheLastTargetAndEveryOneAfterHoldTheEngine) {
    auto target = Target(2);
    Effects().AddDefaultCollectThrow(target, {}, 0, 1, 1);
    EXPECT_TRUE(Effects().IsStable());
    Effects().AddDefaultCollectThrow(target, {}, 0, 1, 1);  // clears the level
    Effects().AddSlimeBearCollectThrow(target, {});        // one more, after the clear
    EXPECT_EQ(Effects().independentEffects().size(), 1u);
    EXPECT_EQ(Effects().effects().size(), 2u);
    EXPECT_FALSE(Effects().IsStable());
    // The plain throw lands after about 1.0 s, but the box throw needs 0.6 s of prelude before its
    // one second across, about 1.6 s in all. 1.1 s falls between the two, and the further 0.6 s
    // passes both.
    Advance(1.1);
    EXPECT_EQ(Effects().effects().size(), 1u);  // the box still has its prelude to fly
    EXPECT_FALSE(Effects().IsStable());
    Advance(0.6);
    EXPECT_TRUE(Effects().IsStable());
    // The shown count follows the pieces below zero and is not clamped: three landings from 2 give
    // -1.
    EXPECT_EQ(target->currentcount(), -1);
}

// Each case runs a whole flight and must leave the lists empty for the next one, as the size check
// expects exactly one effect. The target is a plain "BA" in all of them, so the visual comes from
// the Add call and not from the target's kind.
TEST_F(SceneEffectTest, EachSkeletalMemberShowsItsVisualAndLandsAfterItsPrelude) {
    struct Case {
        const char* name;
        std::function<void(std::shared_ptr<CollectData>)> add;
        const char* visual;
        const char* goal;
        float pop, rise, finalScale;
        rt::Vec2 offset;
    };
    // The bring-down piece differs from the rest: it has no pop scale and rises in 0.4 s instead
    // of 0.6 s, yet it is held to the same landing time. Its colour 3 selects the green goal. The
    // big plate is the one case with a start offset.
    const Case cases[] = {
        {"bring-down", [](auto t) { Effects().AddBringdownCollectThrow(t, {100, 100, 0}, 3); }, "BRINGDOWN",
         "BRINGDOWN_GREENGOAL", 0, 0.4f, 0.2f, {}},
        {"gold bar 2x2", [](auto t) { Effects().AddHiddenObjectCollectThrow(t, {100, 100, 0}, {2, 2}); }, "HIDDEN",
         "HIDDENPOP_2X2", 1.2f, 0.6f, 0.35f, {}},
        {"gold bar 1x3", [](auto t) { Effects().AddHiddenObjectCollectThrow(t, {100, 100, 0}, {1, 3}); }, "HIDDEN",
         "HIDDENPOP_1X3", 1.2f, 0.6f, 0.7f, {}},
        {"truck", [](auto t) { Effects().AddIceCreamCollectThrow(t, {100, 100, 0}); }, "TRUCK", "TRUCKGOAL", 1.2f, 0.6f, 0.5f, {}},
        {"big plate 4", [](auto t) { Effects().AddLipstickCollectThrow(t, {100, 100, 0}, 4); }, "BIGPLATE", "GOAL", 1.2f, 0.6f,
         0.5f, {48, -35}},
        {"box", [](auto t) { Effects().AddSlimeBearCollectThrow(t, {100, 100, 0}); }, "JELLY", "JELLYGOAL", 1.1f, 0.6f, 0.5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = Target(5);
        c.add(target);
        ASSERT_EQ(Effects().independentEffects().size(), 1u);
        auto* effect = dynamic_cast<PreludeCollectThrowEffect*>(Effects().independentEffects()[0].get());
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->skin(), nullptr);
        EXPECT_EQ(effect->skin()->name(), c.visual);
        // The visual hangs under the container, so the container's movement and scaling carry it
        // along.
        EXPECT_EQ(effect->skin()->transform()->parent(), effect->container()->transform());
        EXPECT_EQ(effect->prelude().goal, c.goal);
        EXPECT_FLOAT_EQ(effect->prelude().popScale, c.pop);
        EXPECT_FLOAT_EQ(effect->prelude().riseTime, c.rise);
        EXPECT_FLOAT_EQ(effect->prelude().finalScale, c.finalScale);
        // The effect goes away once it has landed, so the checks after the flight use this handle
        // and the case's own values instead of the effect pointer.
        rt::Handle<rt::GameObject> container(effect->container());
        const rt::Vec3 start = container->transform()->position();
        // Read before any frame runs, so this is the untouched start. For the big plate with
        // health 4 it is (100 + 48, 100 - 35) = (148, 65).
        EXPECT_EQ(start, (rt::Vec3{100 + c.offset.x, 100 + c.offset.y, 0}));
        EXPECT_FLOAT_EQ(container->transform()->localScale().x, 0.7f);

        // The rise: 30 up by the end of the prelude, not yet on the way across.
        Advance(0.6);
        EXPECT_NEAR(container->transform()->position().y, start.y + 30, 0.5f);
        EXPECT_NEAR(container->transform()->position().x, start.x, 0.5f);
        const int frames = FramesUntilLanded(*target, 5);
        // The 0.6 s prelude is followed by one second across, so about 50 more frames are
        // expected: 0.6 + 50 * 0.02 = 1.6.
        EXPECT_NEAR(0.6 + frames * 0.02, 1.6, 0.05);
        ASSERT_TRUE(container);
        EXPECT_NEAR(container->transform()->localScale().x, c.finalScale, 1e-5f);
        EXPECT_NEAR(container->transform()->position().x, 300.0f, 1e-3f);
        AdvanceFrames(2);
        EXPECT_FALSE(container);
    }
}

TEST_F(SceneEffectTest, StartOffsetsAndColourNamesOfTheMembers) {
    // Healths 0 to 3 form a row at y 25, from x 60 to -60 in steps of 40, and 4 to 6 a row at y
    // -35, from x 48 to -48 in steps of 48. Values outside 0 to 6, tried here as 7 and -1, give no
    // offset.
    const std::pair<int, rt::Vec2> offsets[] = {{0, {60, 25}},   {1, {20, 25}}, {2, {-20, 25}}, {3, {-60, 25}}, {4, {48, -35}},
                                                {5, {0, -35}},   {6, {-48, -35}}, {7, {0, 0}},  {-1, {0, 0}}};
    for (const auto& [health, offset] : offsets) {
        SCOPED_TRACE(health);
        EXPECT_FLOAT_EQ(LipstickThrowEffect::StartOffset(health).x, offset.x);
        EXPECT_FLOAT_EQ(LipstickThrowEffect::StartOffset(health).y, offset.y);
    }
    // Colours 1 to 6 have a name of their own. 0 and 7, just outside that range, fall back to the
    // plain name.
    const std::pair<int, const char*> colours[] = {{1, "BRINGDOWN_RED"},  {2, "BRINGDOWN_YELLOW"}, {3, "BRINGDOWN_GREEN"},
                                                   {4, "BRINGDOWN_MAGENTA"}, {5, "BRINGDOWN_NAVY"}, {6, "BRINGDOWN_BLUE"},
                                                   {0, "BRINGDOWN"},      {7, "BRINGDOWN"}};
    for (const auto& [colour, name] : colours) EXPECT_EQ(BringdownCollectThrowEffect::ColorName(colour), name);
}

TEST_F(SceneEffectTest, TheComboToastOfEachTierPlaysOnTheEffectLayerUntilItsAnimationEnds) {
    // The combos sit on the edges of the tiers: 3 to 4, 5 to 7, 8 to 11, and from 12 up. A combo
    // of 2 is below the first tier and has no visual.
    const std::pair<int, const char*> cases[] = {{2, ""},
                                                 {3, "TOAST_GREATACTION"},
                                                 {4, "TOAST_GREATACTION"},
                                                 {5, "TOAST_BRAVO"},
                                                 {7, "TOAST_BRAVO"},
                                                 {8, "TOAST_FANTASTIC"},
                                                 {11, "TOAST_FANTASTIC"},
                                                 {12, "TOAST_SUPERSTAR"}};
    const int effectLayer = rt::Layers::NameToLayer("GameEffect");
    for (const auto& [combo, visual] : cases) {
        SCOPED_TRACE(combo);
        EXPECT_EQ(ComboToastEffect::VisualName(combo), visual);
        Effects().AddComboToastEffect(combo, true);
        if (std::string(visual).empty()) {
            // Without a visual name no toast is added, so the engine has nothing to wait for.
            EXPECT_TRUE(Effects().IsStable());
            continue;
        }
        ASSERT_EQ(Effects().effects().size(), 1u);
        auto* toast = dynamic_cast<ComboToastEffect*>(Effects().effects()[0].get());
        ASSERT_NE(toast, nullptr);
        ASSERT_NE(toast->skin(), nullptr);
        EXPECT_EQ(toast->skin()->name(), visual);
        EXPECT_EQ(toast->container()->layer(), effectLayer);
        EXPECT_EQ(toast->skin()->layer(), effectLayer);
        EXPECT_EQ(toast->container()->transform()->position(), (rt::Vec3{0, 0, 0}));
        EXPECT_EQ(toast->skin()->GetComponent<rt::Animator>()->GetCurrentState().name, "PLAY");
        Advance(1.0);
        EXPECT_FALSE(Effects().IsStable());
        // The toast still plays at 1.0 s and is over by 1.4 s. It has to be gone before the next
        // pass, which expects a single effect in the list.
        Advance(0.4);
        EXPECT_TRUE(Effects().IsStable());
    }
    // A toast the engine does not wait for runs on its own.
    Effects().AddComboToastEffect(5, false);
    EXPECT_TRUE(Effects().IsStable());
    EXPECT_EQ(Effects().independentEffects().size(), 1u);
}

TEST_F(SceneEffectTest, TheShuffleBannerLogsItsLayerNoteAndHoldsTheEngineUntilItEnds) {
    Effects().AddShuffleEffect();
    // Compares the whole message, so a change to the logged text has to be made here too.
    EXPECT_NE(std::find(problems().begin(), problems().end(), "effect layer 추가 및 설정 필요"), problems().end());
    ASSERT_EQ(Effects().effects().size(), 1u);
    auto* banner = dynamic_cast<ShuffleEffect*>(Effects().effects()[0].get());
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->skin(), nullptr);
    EXPECT_EQ(banner->skin()->name(), "TOAST_SHUFFLE");
    EXPECT_EQ(banner->container()->layer(), rt::Layers::NameToLayer("GameEffect"));
    Advance(1.0);
    EXPECT_FALSE(Effects().IsStable());
    Advance(0.4);
    EXPECT_TRUE(Effects().IsStable());
}

TEST_F(SceneEffectTest, TheRewardCoinFliesAfterItsDelayAndAddsItsAmountOnLanding) {
    rt::GameObject* counter = rt::GameObject::Create("RewardCounter");
    counter->transform()->SetPosition({200, 400, 0});
    // The counter must be set before the coin is added, because the path read straight after the
    // call already ends at it.
    Effects().rewardUI = rt::Handle<rt::GameObject>(counter);
    GameState::Instance()->SetCurrentRewardCoin(10);
    Effects().AddRewardSpinThrow({-100, 0, 0}, 0.5f, 25);
    ASSERT_EQ(Effects().effects().size(), 1u);
    auto* coin = dynamic_cast<RewardThrowSpinEffect*>(Effects().effects()[0].get());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->path()[0], (rt::Vec3{-100, 0, -200}));
    // The end point is 10 below the counter, 400 - 10 = 390, and both ends lie at z -200.
    EXPECT_EQ(coin->path()[2], (rt::Vec3{200, 390, -200}));
    // The middle point is checked against a range, not an exact value. The x distance is 200 -
    // (-100) = 300, so x must lie between 120 and 180.
    EXPECT_GE(coin->path()[1].x, 0.4f * 300 - 1e-3f);
    EXPECT_LE(coin->path()[1].x, 0.6f * 300 + 1e-3f);
    EXPECT_GE(coin->path()[1].y, 200.0f);
    EXPECT_LE(coin->path()[1].y, 299.0f);
    Advance(1.5);
    // After the 0.5 s delay and a further second the coin is still under way and the total
    // unchanged. It lands within the next 0.2 s, and 10 + 25 gives 35.
    EXPECT_EQ(GameState::Instance()->CurrentRewardCoin(), 10);
    Advance(0.2);
    EXPECT_EQ(GameState::Instance()->CurrentRewardCoin(), 35);
    EXPECT_TRUE(Effects().IsStable());
}

// Scene pools without any visual: the effects log what they miss and still end.
class SceneEffectWithoutVisualsTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Fixes a frame at 0.02 s, so the seconds given to Advance come out as whole frames.
        clock().SetFrameRate(50);
        rt::GameObject::Create("Resources")->AddComponent<Brimlet::ResourceManager>();
    }
};

// The one truck wanted is the last piece of its target, so its throw holds the engine even with
// nothing to show. After 1.7 s the throw's prelude and flight, the toast and the banner must all
// have ended, and the count must have landed at 0.
TEST_F(SceneEffectWithoutVisualsTest, AMissingVisualIsLoggedAndTheEffectStillEnds) {
    auto target = std::make_shared<CollectData>();
    target->ParseData("BG:1");
    GameState::Instance()->collectTargets = {target};
    GameSceneEffectManager& effects = *GameSceneEffectManager::Instance();
    effects.AddIceCreamCollectThrow(target, {});
    effects.AddComboToastEffect(12, true);
    effects.AddShuffleEffect();
    // The message is expected exactly when development logging is built in; in a build without it,
    // finding the message would fail the test.
    EXPECT_EQ(std::any_of(problems().begin(), problems().end(),
                          [](const std::string& p) { return p.find("no visual TRUCK") != std::string::npos; }),
              brimtest::kDevelopmentLog);
    EXPECT_FALSE(effects.IsStable());
    Advance(1.7);
    EXPECT_TRUE(effects.IsStable());
    EXPECT_EQ(target->currentcount(), 0);
}

class PiggyBankEffectTest : public brimtest::HeadlessFixture {
protected:
    // The checks depend on this length: the effect must still be running at 1.4 s and have
    // completed by 1.7 s.
    static constexpr float kLength = 1.5f;

    void SetUp() override {
        HeadlessFixture::SetUp();
        clock().SetFrameRate(50);
        // Starts from fresh user data, so the bank is empty and jewels from another test cannot
        // change the counts.
        Brimlet::UserData::NewInstance();
        Brimlet::UserData::Instance().Initialize();
        auto controller = std::make_shared<rt::AnimatorController>();
        rt::AnimatorLayer layer{"Base", {}, {}, {}};
        // One state for each animation the effect can choose, all of the same length, so the
        // timing checks hold whichever is picked.
        for (const char* state : {UIPiggyBankCollectingEffect::AnimationNameEmpty, UIPiggyBankCollectingEffect::AnimationNameSkinny,
                                  UIPiggyBankCollectingEffect::AnimationNameFat, UIPiggyBankCollectingEffect::AnimationNameFull})
            layer.states.push_back({state, nullptr, 1, kLength, false});
        controller->layers.push_back(layer);
        rt::GameObject* root = rt::GameObject::Create("PiggyBank");
        rt::GameObject* fx = rt::GameObject::Create("Effect", root->transform());
        animator = fx->AddComponent<rt::Animator>();
        animator->SetController(controller);
        // The label sits under the animated object, so hiding that object hides the count with it.
        label = rt::GameObject::Create("txtJewelCount", fx->transform())->AddComponent<rt::Text>();
        // Added last, when the animator and the label it works with already exist below its
        // object.
        effect = root->AddComponent<UIPiggyBankCollectingEffect>();
    }

    rt::Animator* animator = nullptr;
    rt::Text* label = nullptr;
    UIPiggyBankCollectingEffect* effect = nullptr;
};

TEST_F(PiggyBankEffectTest, TheAnimationShowsHowFullTheBankWasAndBecomes) {
    // Step 0: 35 jewels a clear up to 550.
    struct Case {
        const char* name;
        int clearsBefore;
        const char* animation;
        const char* shownFirst;
        const char* shownLast;
    } cases[] = {
        {"first clear, empty bank", 0, UIPiggyBankCollectingEffect::AnimationNameEmpty, "0", "35"},
        {"a clear that stays below the maximum", 1, UIPiggyBankCollectingEffect::AnimationNameSkinny, "35", "70"},
        {"a clear that fills the bank", 15, UIPiggyBankCollectingEffect::AnimationNameFat, "525", "550"},
        {"a full bank", 16, UIPiggyBankCollectingEffect::AnimationNameFull, "550", "550"},
    };
    EXPECT_FALSE(animator->gameObject()->activeSelf());  // hidden from the start
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets new user data, or the clears of the earlier cases would add up. The bank
        // reference is taken afterwards, so that it belongs to the new instance.
        Brimlet::UserData::NewInstance();
        Brimlet::UserData::Instance().Initialize();
        Brimlet::PiggyBankData& bank = Brimlet::UserData::Instance().PiggyBankData();
        // Brings the bank to its level before the show: 15 clears give 15 * 35 = 525, and the 16th
        // would reach 560 but stops at 550.
        for (int i = 0; i < c.clearsBefore; ++i) bank.CallAfterLevelClear();
        int completed = 0;
        // Show itself adds the jewels of the current clear, so the label runs from the amount
        // before to the amount after, such as 35 to 70. On a full bank both are 550.
        effect->Show([&] { ++completed; });
        EXPECT_TRUE(animator->gameObject()->activeSelf());
        EXPECT_EQ(animator->GetCurrentState().name, c.animation);
        EXPECT_EQ(label->text(), c.shownFirst);
        Advance(0.7);
        EXPECT_EQ(label->text(), c.shownFirst);  // the count starts after 0.8 s
        Advance(0.7);
        // At 1.4 s the count has reached its end while the animation still runs, so the completion
        // callback must not have come yet.
        EXPECT_EQ(label->text(), c.shownLast);
        EXPECT_EQ(completed, 0);
        Advance(0.3);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(animator->gameObject()->activeSelf());
    }
}

// The object has no animated child, so Show calls back before it returns and no frame is advanced.
// The 35 jewels show that filling the bank does not depend on the animation.
TEST_F(PiggyBankEffectTest, WithoutItsAnimationTheEffectEndsAtOnceAndStillFillsTheBank) {
    auto* bare = rt::GameObject::Create("BarePiggyBank")->AddComponent<UIPiggyBankCollectingEffect>();
    int completed = 0;
    bare->Show([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Brimlet::UserData::Instance().PiggyBankData().GetCurrentCollectedJewels(), 35);
    EXPECT_EQ(std::any_of(problems().begin(), problems().end(),
                          [](const std::string& p) { return p.find("no animation FX_PiggyBankIngameA") != std::string::npos; }),
              brimtest::kDevelopmentLog);
}

}  // namespace
