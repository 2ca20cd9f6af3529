/*
 * Runs the pooled interface effects against a headless engine and checks when an instance is
 * reused, when a pool grows and when a completion callback runs. LoadCommon brings up the one
 * holder through EffectManager; the tests then start effects on that CommonEffect, advance time
 * and look at the active flags of its children, since an inactive instance is one that is back in
 * its pool. EffectExtraMoveTest adds a puzzle interface so that the extra-move flight has a
 * target. The templates have to be registered before the first load, which SetUp takes care of.
 */
#include <gtest/gtest.h>

#include <vector>

#include "puzzle/scene/IngameUIManager.h"
#include "puzzle/scene/UIIngame.h"
#include "puzzle/scene/UILevelMoves.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/NullMixer.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/CommonEffect.h"
#include "ui/EffectManager.h"
#include "ui/EffectRemoveTask.h"
#include "ui/PopupTemplates.h"
#include "QuietGameSound.h"
#include "userdata/UserDataFixture.h"

namespace {

using namespace Brimlet;

// The collect effects add their goods to the player's records.
class EffectPoolTest : public brimtest::UserDataFixture {
protected:
    // The base set-up comes first because the lines below already use its engine. The templates
    // must be in the loader before a test calls LoadCommon, which asks for the holder by way of
    // them.
    void SetUp() override {
        UserDataFixture::SetUp();
        RegisterUiTemplates(engine().assets());
        UserData::Instance().Initialize();
        // The extra moves play the puzzle's purchase sound.
        uitest::LoadQuietGameSound(engine().assets());
    }
    // Loads the holder through the manager, as start-up does.
    CommonEffect* LoadCommon() {
        // Makes both requests before any frame runs, so the second arrives while the first load is
        // still pending. The holder must still be null at that point, both callbacks must have run
        // within five frames, and the manager must have one child, not two. The result is null
        // when the load fails, so callers assert on it before use.
        int loaded = 0;
        EffectManager::Instance()->CreateCommonEffect([&] { ++loaded; });
        EffectManager::Instance()->CreateCommonEffect([&] { ++loaded; });  // shares the load
        EXPECT_EQ(EffectManager::Instance()->common(), nullptr);
        for (int i = 0; i < 5 && loaded < 2; ++i) AdvanceFrames(1);
        EXPECT_EQ(loaded, 2);
        EXPECT_EQ(EffectManager::Instance()->transform()->children().size(), 1u);
        return EffectManager::Instance()->common();
    }
};

TEST_F(EffectPoolTest, HolderLoadsOnceAndPoolsGrowOnlyWhenAllAreBusy) {
    CommonEffect* common = LoadCommon();
    ASSERT_NE(common, nullptr);
    ASSERT_EQ(common->coinCollects().size(), 1u);  // made at once, hidden
    EXPECT_FALSE(common->coinCollects()[0]->gameObject()->activeSelf());
    int loadedAgain = 0;
    EffectManager::Instance()->CreateCommonEffect([&] { ++loadedAgain; });
    EXPECT_EQ(loadedAgain, 1);  // loaded: no second holder, the caller goes on
    EXPECT_EQ(EffectManager::Instance()->transform()->children().size(), 1u);

    std::vector<int> done;
    // Each call finds the earlier instances still flying, so the pool grows from the one made at
    // load to three, with quantities 10, 20 and 30. The index is captured by value because the
    // callbacks run long after the loop has ended.
    for (int i = 0; i < 3; ++i) common->CoinCollect({0, 0, 0}, {100, 200, 0}, 10 * (i + 1), [&done, i] { done.push_back(i); });
    ASSERT_EQ(common->coinCollects().size(), 3u);
    const EffectCoinCollect* first = common->coinCollects()[0].Get();
    EXPECT_EQ(first->nQuantity, 10);
    EXPECT_TRUE(first->gameObject()->activeSelf());

    // By 1.7 s all three flights are over. They started together, so they finish in the order they
    // were started, and each rests at its target, x = 100, rather than back at its start.
    Advance(1.7);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));  // each once, at its end
    for (const auto& e : common->coinCollects()) {
        EXPECT_FALSE(e->gameObject()->activeSelf());
        EXPECT_NEAR(e->transform()->position().x, 100, 1e-3);
    }

    // A null callback is allowed. With all three instances free the pool stays at three, and the
    // search starts at the front of the list, so the instance that carried 10 now carries 40.
    common->CoinCollect({0, 0, 0}, {5, 5, 0}, 40, nullptr);
    EXPECT_EQ(common->coinCollects().size(), 3u);
    EXPECT_TRUE(first->gameObject()->activeSelf());  // the first of the list again
    EXPECT_EQ(first->nQuantity, 40);
}

TEST_F(EffectPoolTest, AnInstanceUnderAnInactiveParentCountsAsFree) {
    CommonEffect* common = LoadCommon();
    ASSERT_NE(common, nullptr);
    common->CoinCollect({0, 0, 0}, {1, 1, 0}, 1, nullptr);
    EffectCoinCollect* busy = common->coinCollects()[0].Get();
    ASSERT_TRUE(busy->gameObject()->activeSelf());
    // Switching off the holder leaves the instance's own active flag set, yet it can no longer
    // play to its end. The pool must therefore judge by the state in the hierarchy: going by the
    // instance's own flag would add a second instance here and leave the quantity at 1.
    common->gameObject()->SetActive(false);
    common->CoinCollect({0, 0, 0}, {1, 1, 0}, 2, nullptr);
    EXPECT_EQ(common->coinCollects().size(), 1u);
    EXPECT_EQ(busy->nQuantity, 2);
}

TEST_F(EffectPoolTest, EveryKindCompletesOnceAndFrees) {
    CommonEffect* common = LoadCommon();
    ASSERT_NE(common, nullptr);
    int done = 0;
    // One counter serves the eight calls that take a callback. The four task and cleaning effects
    // after them take none, which is why twelve effects give a count of eight. A callback that ran
    // twice would push the count past it.
    auto count = [&] { ++done; };
    common->StartTask({}, {10, 0, 0}, count);
    common->JewelCollect({}, {10, 0, 0}, 3, count);
    common->CashCollect({}, {10, 0, 0}, 3, count);
    common->HeartCollect({}, {10, 0, 0}, 1, count);
    common->HeartCollectFinite({}, {10, 0, 0}, 3600, count);
    common->BoosterFiniteCollect(GoodsIcon::E_Type::BOOSTER1, {}, {10, 0, 0}, 1, count);
    common->NoAdsCollect({}, {10, 0, 0}, count);
    common->ExtraMove(1, count);
    common->RemoveTask({1, 2, 0});
    common->InstallTask({1, 2, 0});
    common->InstallTaskToWorld({1, 2, 0});
    common->CleaningSet({1, 2, 0}, 2);
    // The extra moves are the longest: a 1.53 s wait, a 0.5 s flight, then the arrival particle.
    Advance(2.6);
    EXPECT_EQ(done, 8);
    // Walks the holder's children instead of single pools, so an instance of any kind that stays
    // active fails here, with its name in the trace.
    for (rt::Transform* child : common->transform()->children()) {
        SCOPED_TRACE(child->gameObject()->name());
        EXPECT_FALSE(child->gameObject()->activeSelf());
    }
    EXPECT_TRUE(problems().empty());
}

TEST_F(EffectPoolTest, AMissingHolderOrTemplateIsLoggedAndCompletesWithNone) {
    // Registering the name again puts this template in place of the real one. It yields an object
    // without a CommonEffect component, so the load itself succeeds but gives no holder. The
    // callback must run all the same, or a start-up step that waits for it would hang.
    engine().assets().RegisterTemplate("CommonEffect", [](rt::Transform* parent) { return rt::GameObject::Create("Empty", parent); });
    int loaded = 0;
    EffectManager::Instance()->CreateCommonEffect([&] { ++loaded; });
    AdvanceFrames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(EffectManager::Instance()->common(), nullptr);
    EXPECT_FALSE(problems().empty());
}

// The puzzle interface's moves count is where the extra moves fly.
class EffectExtraMoveTest : public EffectPoolTest {
protected:
    // The holder is loaded here but only asserted in the tests, since a fatal assertion in a
    // helper would not stop the test body by itself.
    void SetUp() override {
        EffectPoolTest::SetUp();
        common = LoadCommon();
    }
    // The moves count at `at`, on an interface drawn over every camera.
    void PlaceMovesCount(rt::Vec3 at) {
        // Builds the chain the effect follows to its target: the manager's uiIngame, its
        // UILevelMoves, then textMove. The position is set once the text has its parent, and the
        // interface is handed to the manager last, when the whole chain is in place.
        rt::GameObject* root = rt::GameObject::Create("UIIngame");
        UIIngame* ui = root->AddComponent<UIIngame>();
        rt::RectTransform* movesRoot = rt::RectTransform::Create("Moves", root->transform());
        UILevelMoves* moves = movesRoot->gameObject()->AddComponent<UILevelMoves>();
        rt::RectTransform* text = rt::RectTransform::Create("Count", movesRoot);
        moves->textMove = text->gameObject()->AddComponent<rt::Text>();
        text->SetPosition(at);
        ui->UILevelMoves = moves;
        IngameUIManager::Instance()->uiIngame = ui;
    }
    // The holder's extra-move instances, in the order made.
    std::vector<EffectExtraMove*> ExtraMoves() const {
        std::vector<EffectExtraMove*> found;
        for (rt::Transform* child : common->transform()->children())
            if (auto* e = child->gameObject()->GetComponent<EffectExtraMove>()) found.push_back(e);
        return found;
    }
    CommonEffect* common = nullptr;
};

TEST_F(EffectExtraMoveTest, FliesToTheMovesCountAfterItsDelayAndCompletesOnce) {
    ASSERT_NE(common, nullptr);
    PlaceMovesCount({120, 340, 0});
    int arrivals = 0;
    common->ExtraMove(EffectExtraMove::MOVE_5, [&] { ++arrivals; });
    ASSERT_EQ(ExtraMoves().size(), 1u);
    EffectExtraMove* effect = ExtraMoves()[0];
    // Start, bend and end. With the target at (120, 340) the midpoint is (60, 170), and lowering
    // it by 250 gives (60, -80).
    ASSERT_EQ(effect->path().size(), 3u);
    EXPECT_EQ(effect->path()[0], (rt::Vec3{0, 0, 0}));
    EXPECT_EQ(effect->path()[1], (rt::Vec3{60, 170 - 250, 0}));  // the midpoint, lowered
    EXPECT_EQ(effect->path()[2], (rt::Vec3{120, 340, 0}));
    ASSERT_TRUE(effect->_aniIconEff);
    EXPECT_EQ(effect->_aniIconEff->GetCurrentState().name, "move_5");
    AdvanceFrames(1);
    ASSERT_FALSE(engine().audio().nullMixer()->plays().empty());
    EXPECT_EQ(engine().audio().nullMixer()->plays().back().info.clip, "kx_sfx_buy_ingame_item");  // at once

    // The flight waits 1.53 s and lasts 0.5 s: nothing arrives before 2.03 s.
    Advance(1.5);
    EXPECT_EQ(effect->transform()->position(), (rt::Vec3{0, 0, 0}));
    Advance(0.5);
    EXPECT_EQ(arrivals, 0);
    // The steps add up to 2.1 s plus the one frame run for the sound, which is past the 2.03 s
    // arrival. The step before ended just short of it, so the callback is pinned to this tenth of
    // a second.
    Advance(0.1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(effect->transform()->position().x, 120, 1e-3);
    EXPECT_NEAR(effect->transform()->position().y, 340, 1e-3);
    EXPECT_FALSE(effect->goIconEff->activeSelf());
    EXPECT_TRUE(effect->goCompleteEff->activeSelf());  // the arrival particle plays out
    EXPECT_TRUE(effect->gameObject()->activeSelf());

    // Arrival and release are separate moments: the callback has already run, while the instance
    // stays active until its particle ends. Only then may the pool hand it out again.
    Advance(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(effect->gameObject()->activeSelf());  // back in its pool

    // Used again, the same instance starts over at the origin with its icon shown.
    common->ExtraMove(EffectExtraMove::MOVE_2, nullptr);
    EXPECT_EQ(ExtraMoves().size(), 1u);
    EXPECT_TRUE(effect->goIconEff->activeSelf());
    EXPECT_FALSE(effect->goCompleteEff->activeSelf());
    EXPECT_EQ(effect->_aniIconEff->GetCurrentState().name, "move_2");
    Advance(3);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(problems().empty());
}

TEST_F(EffectExtraMoveTest, WithoutAPuzzleInterfaceItLandsAtTheOriginAndStillCompletes) {
    ASSERT_NE(common, nullptr);
    int arrivals = 0;
    // No interface is registered in this test, so the target falls back to the origin. Start and
    // end coincide, and only the lowering by 250 is left in the middle point.
    common->ExtraMove(7, [&] { ++arrivals; });  // a kind outside the three plays no icon state
    EffectExtraMove* effect = ExtraMoves()[0];
    EXPECT_EQ(effect->path()[1], (rt::Vec3{0, -250, 0}));
    EXPECT_EQ(EffectExtraMove::GetAnimName(7), "");
    EXPECT_EQ(EffectExtraMove::GetAnimName(EffectExtraMove::MOVE_3), "move_3");
    Advance(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

}  // namespace
