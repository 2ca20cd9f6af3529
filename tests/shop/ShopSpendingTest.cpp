// Spending jewels in the item shop, the recommendation and the life shop: one affordability
// test, the shortfall that opens the jewel shop, prices that never add jewels, and the results
// the openers rely on.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shop/PopupItemShop.h"
#include "shop/PopupJewelShop.h"
#include "shop/PopupLifeShop.h"
#include "shop/PopupRecommendItem.h"
#include "lobby/PopupCrossPromotion.h"
#include "platform/doubles/ScriptedServices.h"
#include "services/ADManager.h"
#include "shop/FindChildComponent.h"
#include "userdata/LifeManager.h"
#include "userdata/TimerManager.h"

namespace {

using namespace Brimlet;

// Buys with jewels, or watches a video, in the item shop, the recommendation and the life shop,
// and compares balances, popups on show and the results handed to the callbacks. The helpers write
// jewels, owned items and lives straight into the player's stores, and prices are set in the
// global options. Most tests run a table of cases within one fixture, so balances are set anew for
// each case and popups are put away before the next.
class ShopSpendingTest : public brimtest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        LoadShopTables();
    }
    CommonData& Common() { return UserData::Instance().commonData(); }
    // The record is read without a check, so the item must already have one in the store.
    int Owned(int item) { return UserData::Instance().itemUserData().Find(item)->item_cnt; }
    void SetJewels(int n) { Common().Set(E_Goods::JEWEL, n); }
    /// The player's lives out of five, with the refill running.
    void SetLives(int n) {
        // Called only so that the timer manager exists before the life timer starts; the result is
        // dropped.
        TimerManager::Instance();
        LifeManager* lives = LifeManager::Instance();
        if (!lives->isReady()) {
            // Started once and then left running. At 1200 seconds a life, none is refilled by
            // itself within the few seconds a test advances.
            lives->StartTimer(GameConfig::option.MAX_LIFE, 1200);
            AdvanceFrames(2);
        }
        // Moves by the difference: from 5 to 2 takes 3 lives, from 2 to 5 adds 3, and an equal
        // count adds 0.
        if (lives->currentLife() > n) lives->Decrease(lives->currentLife() - n);
        else lives->Increase(n - lives->currentLife());
    }
};

TEST_F(ShopSpendingTest, TheItemShopSpendsOnceOrAnswersTheShortfall) {
    struct Case {
        const char* name;
        int jewels;
        int price;
        bool bought;
        bool jewelShop;
    };
    // 500 jewels less 160 leave 340 and add three items. 100 against 160 spends nothing and opens
    // the jewel shop. 100 against -50 would pass a plain "enough" comparison and raise the balance
    // to 150, so that price has to be refused, and without the jewel shop.
    for (const Case& c : {Case{"enough jewels", 500, 160, true, false}, Case{"too few", 100, 160, false, true},
                          Case{"a negative price from the server", 100, -50, false, false}}) {
        SCOPED_TRACE(c.name);
        GameConfig::option.BOOSTER_1_PRICE = c.price;
        SetJewels(c.jewels);
        // Read again for each case, since the three items bought in the first one stay in the
        // store.
        const int owned = Owned(21);
        int closes = 0;
        bool purchased = false;
        rt::Handle<PopupItemShop> shop = Open<PopupItemShop>();
        ASSERT_TRUE(shop);
        shop->Set(21, [&](bool bought, int item) {
            ++closes;
            purchased = bought;
            EXPECT_EQ(item, 21);
        });
        Advance(1.0);
        shop->OnBtnBuy();
        Advance(1.0);
        EXPECT_EQ(Common().jewel(), c.bought ? c.jewels - c.price : c.jewels);
        EXPECT_EQ(Owned(21), owned + (c.bought ? 3 : 0));
        EXPECT_EQ(PopupManager::Instance()->IsShow<PopupJewelShop>(), c.jewelShop);
        EXPECT_EQ(shop->isShow(), !c.bought) << "a shortfall leaves the shop open under the jewel shop";
        // Only a purchase closes the shop by itself. The other cases close it here, so the
        // callback runs once in all of them and `purchased` tells them apart.
        if (shop->isShow()) shop->OnBtnClose();
        Advance(1.0);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(purchased, c.bought);
        // Takes the jewel shop of the "too few" case away; left open, it would fail the check of
        // the next case.
        PopupManager::Instance()->HideAll();
        Advance(1.0);
    }
}

TEST_F(ShopSpendingTest, TheRecommendationReportsTheFlagOnUseAndOnPurchaseAndNothingOnClose) {
    struct Case {
        const char* name;
        int owned;
        int action;  ///< 0 close, 1 use, 2 buy
        int flag;
    };
    for (const Case& c : {Case{"owned, used", 2, 1, 2}, Case{"bought", 0, 2, 2}, Case{"closed", 2, 0, 0}}) {
        SCOPED_TRACE(c.name);
        UserData::Instance().itemUserData().Find(22)->item_cnt = c.owned;
        SetJewels(1000);
        // Starts at a value no case expects, so a close that reports 0 differs from no report at
        // all.
        int reported = -1;
        rt::Handle<PopupRecommendItem> popup = Open<PopupRecommendItem>();
        ASSERT_TRUE(popup);
        popup->SetForRecommend(22, [&](int flag) { reported = flag; });
        // The use button depends on the count stored before the popup was opened: shown with 2
        // owned, hidden with 0.
        EXPECT_EQ(popup->btnUse->gameObject()->activeSelf(), c.owned > 0);
        Advance(1.0);
        EXPECT_TRUE(Press(c.action == 1 ? popup->btnUse : c.action == 2 ? popup->btnBuy : popup->btnClose));
        Advance(1.0);
        EXPECT_EQ(reported, c.flag);
        EXPECT_EQ(Common().jewel(), c.action == 2 ? 1000 - GameConfig::option.BOOSTER_2_PRICE : 1000) << "use spends nothing";
    }
}

TEST_F(ShopSpendingTest, TheLifeShopRefillsEveryMissingLifeForJewels) {
    SetLives(2);
    SetJewels(100);
    rt::Handle<PopupLifeShop> shop = Open<PopupLifeShop>();
    ASSERT_TRUE(shop);
    // Three of the five lives are missing, so 48 comes to 16 for each, and the 100 jewels end at
    // 52.
    EXPECT_EQ(PopupLifeShop::GetPrice(), 48);
    EXPECT_TRUE(shop->isBuyType());
    Advance(1.0);
    EXPECT_TRUE(Press(shop->btnJewelRefill));
    EXPECT_EQ(LifeManager::Instance()->currentLife(), 5);
    EXPECT_EQ(Common().jewel(), 52);
    EXPECT_FALSE(shop->isBuyType()) << "the full state in the next frame";

    // Too few jewels, or a negative price from the server, change neither balance.
    for (const int refill : {16, -16}) {
        SCOPED_TRACE(refill);
        GameConfig::option.LIFE_REFILL = refill;
        SetLives(1);
        SetJewels(10);
        // The shop is still open from the purchase above and showing its full state; it needs a
        // frame to follow the lowered lives before the refill button can be pressed.
        AdvanceFrames(1);
        EXPECT_TRUE(Press(shop->btnJewelRefill));
        Advance(1.0);
        EXPECT_EQ(LifeManager::Instance()->currentLife(), 1);
        EXPECT_EQ(Common().jewel(), 10);
        EXPECT_EQ(PopupManager::Instance()->IsShow<PopupJewelShop>(), refill > 0);
        // The jewel shop would otherwise still be on show in the second pass, where it must not
        // be.
        PopupManager::Instance()->HideImmediately<PopupJewelShop>();
    }
}

TEST_F(ShopSpendingTest, TheLifeShopTellsItsOpenerWhetherThePlayerCanPlay) {
    struct Case {
        const char* name;
        int lives;
        bool okay;
        int expected;  ///< -1: no result
    };
    for (const Case& c : {Case{"closed", 2, false, 0}, Case{"full, OK", 5, true, 1}, Case{"no life, OK does nothing", 0, true, -1}}) {
        SCOPED_TRACE(c.name);
        SetLives(c.lives);
        int result = -1;
        rt::Handle<PopupLifeShop> shop = Open<PopupLifeShop>();
        ASSERT_TRUE(shop);
        shop->SetEvent([&](bool play) { result = play ? 1 : 0; });
        Advance(1.0);
        if (c.expected == -1) {
            // Without a life there is no OK to tap; its handler alone does nothing either.
            EXPECT_FALSE(shop->btnOkay->gameObject()->activeInHierarchy());
            shop->OnClickOkay();
        } else {
            EXPECT_TRUE(Press(c.okay ? shop->btnOkay : shop->btnClose));
        }
        Advance(1.0);
        EXPECT_EQ(result, c.expected);
        if (shop->isShow()) {
            // Reached by the case without a life, after its result was checked. This close may
            // still call the event, which is fine while `result` is in scope.
            EXPECT_TRUE(Press(shop->btnClose));
        }
        Advance(1.0);
    }
    // Closed without lives: the promotion is switched off by default, so nothing is handed over.
    EXPECT_FALSE(PopupCrossPromotion::isReserveShow);
}

TEST_F(ShopSpendingTest, TheLifeShopsVideoIsOfferedByTheAdRulesAndAWatchedOneAddsALife) {
    // The ad manager keeps a static pointer to this local object, so the end of the test replaces
    // the manager and clears the pointer before the object goes out of scope.
    platform::ScriptedAdNetwork ads;
    ADManager::NewInstance();
    ADManager::network = &ads;
    ADManager::Initialize(nullptr);
    ads.initialized.Raise();
    ads.rewardedReady = true;
    GameConfig::adConfig.Initialize({GameSpecAd{}});
    GameConfig::adConfig.countryCode = "KR";
    UserData::Instance().commonData().level = 30;
    // A reference into the rule list: the changes below, and the switch-off later, act on the rule
    // the shop consults. It holds only while the list is not filled again.
    GameSpecAd& life = GameConfig::adConfig.optionAd[0];
    life.ad_type = 1;
    life.ad_activation = 1;
    life.is_reward_ad = 1;
    life.view_limit = 255;
    life.shown_to_payer = 1;

    SetLives(2);
    rt::Handle<PopupLifeShop> shop = Open<PopupLifeShop>();
    ASSERT_TRUE(shop);
    rt::Handle<rt::Button> video = FindChildComponent<rt::Button>(shop->transform(), "Board/Buttons/ButtonADRefill");
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->gameObject()->activeSelf());
    EXPECT_TRUE(Press(video));
    // The reward comes before the close, as for a video watched to its end, and takes the lives
    // from 2 to 3.
    ads.rewardReceived.Raise(platform::AdKind::Rewarded, "life", 1);
    ads.hidden.Raise(platform::AdKind::Rewarded);
    AdvanceFrames(1);
    EXPECT_EQ(LifeManager::Instance()->currentLife(), 3);
    EXPECT_TRUE(shop->isShow()) << "the popup stays open";
    EXPECT_TRUE(Press(shop->btnClose));
    Advance(1.0);

    // Without the rule the button stays hidden.
    life.ad_activation = 0;
    // The rule was changed while the shop was closed, so this opening has to evaluate it afresh.
    // The button handle is still the one found in the first showing.
    shop = Open<PopupLifeShop>();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(video->gameObject()->activeSelf());
    Advance(1.0);
    EXPECT_TRUE(Press(shop->btnClose));
    Advance(1.0);
    ADManager::NewInstance();
    ADManager::network = nullptr;
}

}  // namespace
