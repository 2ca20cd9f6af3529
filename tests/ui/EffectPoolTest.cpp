#include <gtest/gtest.h>

#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "ui/CommonEffect.h"
#include "ui/EffectManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserDataFixture.h"

namespace {

using namespace Brimlet;

// The collect effects add their goods to the player's records.
class EffectPoolTest : public brimtest::UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        RegisterUiTemplates(engine().assets());
        UserData::Instance().Initialize();
    }
    // Loads the holder through the manager, as start-up does.
    CommonEffect* LoadCommon() {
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
    for (int i = 0; i < 3; ++i) common->CoinCollect({0, 0, 0}, {100, 200, 0}, 10 * (i + 1), [&done, i] { done.push_back(i); });
    ASSERT_EQ(common->coinCollects().size(), 3u);
    const EffectCoinCollect* first = common->coinCollects()[0].Get();
    EXPECT_EQ(first->nQuantity, 10);
    EXPECT_TRUE(first->gameObject()->activeSelf());

    Advance(1.7);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));  // each once, at its end
    for (const auto& e : common->coinCollects()) {
        EXPECT_FALSE(e->gameObject()->activeSelf());
        EXPECT_NEAR(e->transform()->position().x, 100, 1e-3);
    }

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
    common->gameObject()->SetActive(false);
    common->CoinCollect({0, 0, 0}, {1, 1, 0}, 2, nullptr);
    EXPECT_EQ(common->coinCollects().size(), 1u);
    EXPECT_EQ(busy->nQuantity, 2);
}

TEST_F(EffectPoolTest, EveryKindCompletesOnceAndFrees) {
    CommonEffect* common = LoadCommon();
    ASSERT_NE(common, nullptr);
    int done = 0;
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
    Advance(1.7);
    EXPECT_EQ(done, 8);
    for (rt::Transform* child : common->transform()->children()) {
        SCOPED_TRACE(child->gameObject()->name());
        EXPECT_FALSE(child->gameObject()->activeSelf());
    }
    EXPECT_TRUE(problems().empty());
}

TEST_F(EffectPoolTest, AMissingHolderOrTemplateIsLoggedAndCompletesWithNone) {
    engine().assets().RegisterTemplate("CommonEffect", [](rt::Transform* parent) { return rt::GameObject::Create("Empty", parent); });
    int loaded = 0;
    EffectManager::Instance()->CreateCommonEffect([&] { ++loaded; });
    AdvanceFrames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(EffectManager::Instance()->common(), nullptr);
    EXPECT_FALSE(problems().empty());
}

}  // namespace
