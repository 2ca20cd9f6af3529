// The jewel shop, the out-of-jewel offer and the starter pack: the products they list, the
// grant of a bought product through the reward popup, and the pack shown in front of the shop.
#include "shop/PopupJewelShop.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyUI.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shop/PopupOutOfJewel.h"
#include "shop/PopupReward.h"
#include "shop/PopupStarterPack.h"

namespace {

using namespace Brimlet;

// Opens the shop popups against the fixture's tables and compares what they list, and what they
// add to the balances, with fixed figures. A test taps a button by its object name or presses it
// through a handle, advances the fixture's time, and then reads the popups and the UserData
// singleton. Balances are read before a purchase because the checks are on differences.
// InitializeAndShow chooses between pack and shop, so a test that needs the pack first puts it on
// sale.
class PopupJewelShopTest : public brimtest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        LoadShopTables();
    }
    UserData& User() { return UserData::Instance(); }
    /// Puts the starter pack on sale: the player's level reached and the first window open.
    void PutPackOnSale() {
        // The level goes in first because SetStarterPackTime looks at it: one level below
        // STARTERPACK_LEVEL the same call opens no window.
        User().commonData().level = GameConfig::option.STARTERPACK_LEVEL;
        User().statistics().SetStarterPackTime();
        ASSERT_TRUE(PopupStarterPack::IsAvailable());
    }
    template <class T>
    bool Shown() {
        // Asks the manager whether the popup is showing, while Loaded only hands out the instance.
        return PopupManager::Instance()->IsShow<T>();
    }
    /// Receives the rewards of the reward popup and lets them land.
    void ReceiveRewards() {
        Advance(0.1);
        // A purchase counts as delivered only after this popup, so a caller that compares balances
        // must come through here first.
        ASSERT_TRUE(Shown<PopupReward>());
        ASSERT_TRUE(TapObject("ButtonReceive"));
        // The goods are added when they land, some time after the tap, so a balance read straight
        // after it would still be the old one.
        Advance(2.0);
    }
};

TEST_F(PopupJewelShopTest, TheFoldedListFollowsTheOrderRowAndAProductIsGrantedThroughTheRewardPopup) {
    PopupJewelShop::InitializeAndShow();
    Advance(1.0);
    ASSERT_TRUE(Shown<PopupJewelShop>());
    rt::Handle<PopupJewelShop> shop = Loaded<PopupJewelShop>();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->arrFolded.size(), 4u);
    // Product 2 stands before product 1, which shows that the list does not follow the ids.
    EXPECT_EQ(shop->arrFolded[0]->product()->id, "2");
    EXPECT_EQ(shop->arrFolded[1]->product()->id, "1");
    // The cast is unchecked and holds only while the first entry is a pack item. A change to the
    // order row that puts another kind of item there breaks the lines below.
    auto* pack = static_cast<JewelShopPackItem*>(shop->arrFolded[0].Get());
    EXPECT_EQ(pack->textAmount->text(), "50");
    EXPECT_TRUE(pack->goBest->activeSelf());
    EXPECT_TRUE(pack->arrGoods[0]->IsShowSelf());
    EXPECT_EQ(pack->arrGoods[0]->textAmount->text(), "1,000") << "the coins; the jewels have no slot";
    EXPECT_TRUE(pack->arrGoods[1]->IsShowSelf());
    // Two goods fill slots 0 and 1, and the unused third slot has to be hidden.
    EXPECT_FALSE(pack->arrGoods[2]->IsShowSelf());
    // A product without jewels keeps the amount label it had.
    EXPECT_EQ(shop->arrFolded[3]->textAmount->text(), "");

    // Both balances are taken before the tap, so that the checks at the end show 500 more coins
    // and no change in jewels.
    const int jewels = User().commonData().jewel(), coins = User().commonData().coin();
    ASSERT_TRUE(TapObject("ButtonPurchase"));  // the last drawn: the fourth, coins only
    Advance(0.1);
    // Checked before the rewards are received: the flag belongs to the purchase and does not wait
    // for the goods to land.
    EXPECT_TRUE(User().commonData().isPurchased) << "a buyer at once";
    EXPECT_FALSE(PopupStarterPack::IsAvailablePermanent()) << "which ends the starter pack for good";
    ReceiveRewards();
    EXPECT_EQ(User().commonData().coin(), coins + 500);
    EXPECT_EQ(User().commonData().jewel(), jewels);

    ASSERT_TRUE(Press(shop->buttonMoreOffers));
    ASSERT_EQ(shop->arrExpand.size(), 12u);
    EXPECT_EQ(shop->arrExpand[6]->product()->id, "1") << "the fixed expanded order";
    // A product the table lacks keeps its place in the array and is merely hidden, so the indices
    // of the expanded order do not shift. That is why index 6 can be checked for a fixed product.
    EXPECT_FALSE(shop->arrExpand[0]->IsShowSelf()) << "rows the table lacks are not offered";
}

TEST_F(PopupJewelShopTest, WhileThePackIsOnSaleItOpensFirstClosingItOpensTheShopBuyingItDoesNot) {
    PutPackOnSale();
    PopupJewelShop::InitializeAndShow();
    Advance(1.0);
    EXPECT_TRUE(Shown<PopupStarterPack>());
    // The shop has to wait its turn; both popups up together would fail here.
    EXPECT_FALSE(Shown<PopupJewelShop>());
    ASSERT_TRUE(TapObject("ButtonX"));
    Advance(1.0);
    EXPECT_FALSE(Shown<PopupStarterPack>());
    EXPECT_TRUE(Shown<PopupJewelShop>());
    // Hidden without waiting, so that the second round starts with neither popup on screen.
    PopupManager::Instance()->HideImmediately<PopupJewelShop>();

    PopupJewelShop::InitializeAndShow();
    Advance(1.0);
    ASSERT_TRUE(Shown<PopupStarterPack>());
    const int jewels = User().commonData().jewel();
    ASSERT_TRUE(TapObject("ButtonPurchase"));
    Advance(1.0);
    // Closing the pack led to the shop above, but a purchase must lead to the reward popup alone.
    EXPECT_FALSE(Shown<PopupJewelShop>());
    ReceiveRewards();
    EXPECT_EQ(User().commonData().jewel(), jewels + 300);
    // The level and the time window are still as they were set, so it is the purchase that takes
    // the pack off sale.
    EXPECT_FALSE(PopupStarterPack::IsAvailable());
}

TEST_F(PopupJewelShopTest, TheOutOfJewelOfferShowsTheFifthAndTheFirstProductAndLeadsToTheShop) {
    rt::Handle<PopupOutOfJewel> offer = Open<PopupOutOfJewel>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->_jewelItem->product()->id, "5");
    // The first product is first in the order row, which is id 2, as in the folded list.
    EXPECT_EQ(offer->_packItem->product()->id, "2");
    Advance(1.0);
    ASSERT_TRUE(Press(offer->buttonMoreOffers));
    Advance(1.0);
    EXPECT_FALSE(Shown<PopupOutOfJewel>());
    EXPECT_TRUE(Shown<PopupJewelShop>());
}

TEST_F(PopupJewelShopTest, ThePacksSaleWindowsOpenAtItsLevelAndTurnWithTheClock) {
    // One level short, the call that normally opens the window has to leave the pack off sale.
    User().commonData().level = GameConfig::option.STARTERPACK_LEVEL - 1;
    User().statistics().SetStarterPackTime();
    EXPECT_FALSE(PopupStarterPack::IsAvailable());
    User().commonData().level = GameConfig::option.STARTERPACK_LEVEL;
    User().statistics().SetStarterPackTime();
    EXPECT_TRUE(PopupStarterPack::IsAvailable());
    // One second past the sale time. The window is evaluated by SetStarterPackTime, so that call
    // is repeated after each move of the clock.
    now += GameConfig::option.STARTERPACK_SALE_TIME + 1;
    User().statistics().SetStarterPackTime();
    EXPECT_FALSE(PopupStarterPack::IsAvailable()) << "the window has closed";
    // A closed window is only a pause; the permanent answer turns false after a purchase, as the
    // folded list's test shows.
    EXPECT_TRUE(PopupStarterPack::IsAvailablePermanent());
    now += GameConfig::option.STARTERPACK_WAIT_TIME + 1;
    User().statistics().SetStarterPackTime();
    EXPECT_TRUE(PopupStarterPack::IsAvailable()) << "and opens again after the pause";
}

TEST_F(PopupJewelShopTest, OpenedFromTheLobbyTheShopHidesItsInterfaceAndRestoresItOnClose) {
    rt::GameObject* root = rt::GameObject::Create("Lobby");
    Lobby* lobby = root->AddComponent<Lobby>();
    // The interface is attached before SetUIView, so the lobby is complete when its view is first
    // set.
    lobby->lobbyUI = rt::GameObject::Create("LobbyUI", root->transform())->AddComponent<LobbyUI>();
    lobby->SetUIView(Lobby::E_View::HOME);
    PopupJewelShop::InitializeAndShow();
    Advance(1.0);
    rt::Handle<PopupJewelShop> shop = Loaded<PopupJewelShop>();
    ASSERT_TRUE(shop);
    // True while the lobby's view is NONE, so it tells what was showing before the shop opened,
    // not what shows now.
    EXPECT_TRUE(shop->isLobbyUIShow());
    EXPECT_EQ(lobby->eView(), Lobby::E_View::NONE);
    ASSERT_TRUE(Press(shop->buttonCancel));
    Advance(1.0);
    EXPECT_EQ(lobby->eView(), Lobby::E_View::HOME);
}

TEST_F(PopupJewelShopTest, ThePacksNoAdsBadgeShowsWhereInterstitialsAreOn) {
    PutPackOnSale();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        GameSpecAd interstitial;
        interstitial.ad_type = 6;
        interstitial.ad_activation = on ? 1 : 0;
        // The entry of ad_type 6 is the sixth in the list, index 5, behind five default entries.
        // Putting it elsewhere would change which place the badge's setting is read from.
        GameConfig::adConfig.Initialize({GameSpecAd{}, GameSpecAd{}, GameSpecAd{}, GameSpecAd{}, GameSpecAd{}, interstitial});
        GameConfig::adConfig.countryCode = "KR";
        PopupJewelShop::InitializeAndShow();
        Advance(1.0);
        rt::Handle<PopupStarterPack> pack = Loaded<PopupStarterPack>();
        ASSERT_TRUE(pack);
        ASSERT_TRUE(pack->_goNoAds);
        EXPECT_EQ(pack->_goNoAds->activeSelf(), on);
        PopupManager::Instance()->HideImmediately<PopupStarterPack>();
        // The shop is hidden as well because closing the pack can bring it up, and a popup left
        // over would disturb the second round.
        PopupManager::Instance()->HideImmediately<PopupJewelShop>();
        Advance(1.0);
    }
}

}  // namespace
