// The reward popup's views: the coin ad that raises the first coin reward in the shared list,
// the boxes that open through their animation events, the special prop, and the item slots.
#include "shop/AbstractReward.h"

#include <gtest/gtest.h>

#include <climits>

#include "RewardedAdScript.h"
#include "ui/GoodsIcon.h"
#include "ShopFixture.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shop/PopupReward.h"

namespace {

using namespace Brimlet;
using E = GoodsIcon::E_Type;
using Kind = ADConfig::Enum_Reward;

// Presents reward lists in the popup's different types and checks which parts of its views are
// visible at each stage. The views work on the popup's own reward list, so a coin ad that raises
// an entry also changes what is pending and what is granted later. Boxes go through timed stages,
// and their parts are checked before and after each one. Names and labels come from tables that a
// test writes and loads before it opens the popup.
class RewardViewsTest : public brimtest::ShopFixture {
protected:
    UserData& User() { return UserData::Instance(); }
    int Coins() { return User().commonData().coin(); }

    rt::Handle<PopupReward> Present(PopupReward::E_Type type, std::initializer_list<RewardInfo> rewards) {
        rt::Handle<PopupReward> popup = Open<PopupReward>();
        EXPECT_TRUE(popup);
        if (!popup) return popup;
        // The order is kept, so a test can find its rewards again by index in listRewardInfo.
        for (const RewardInfo& r : rewards) popup->AddReward(r.eType, r.quantity);
        popup->Apply(type, [this] { ++toLobby; }, nullptr);
        AdvanceFrames(1);
        return popup;
    }
    template <class T>
    static bool Shown(const rt::Handle<T>& part) {
        // Looks at the whole hierarchy: a part that is active itself under a hidden parent counts
        // as not shown, and so does an empty handle.
        return part && part->gameObject()->activeInHierarchy();
    }
    static bool Shown(const rt::Handle<rt::GameObject>& go) { return go && go->activeInHierarchy(); }
    // Adds up every coin entry of the pending record; without a record the sum is 0.
    static int PendingCoins() {
        const auto& pending = UserData::Instance().statistics().rewardInfos();
        int coins = 0;
        if (pending)
            for (const RewardInfo& r : *pending)
                if (r.eType == E::COIN) coins += r.quantity;
        return coins;
    }

    /// The string table of `rows`, read in English.
    void LoadStrings(const std::string& rows) {
        // The row has to be written before LoadAllData, which reads the tables, and the language
        // is chosen before that as well.
        WriteTable("stringtable", rows);
        LocalizationManager::NewInstance();
        LocalizationManager::Instance().SetCurrentLanuage(LocalizationManager::ENGLISH);
        TableManager::Instance()->LoadAllData(nullptr);
    }

    int toLobby = 0;
};

TEST_F(RewardViewsTest, TheCoinBonusIsTakenInSinglePrecisionWithHalvesToEven) {
    struct Case {
        int quantity, percent, bonus;
    };
    // Halves go to the even neighbour: 75 at 10% is 7.5 and gives 8, 85 gives 8.5 and also 8, 95
    // gives 9.5 and 10. INT_MAX becomes 2147483648 in single precision, which no longer fits an
    // int, and the bonus is then 0.
    for (const Case& c : {Case{100, 10, 10}, Case{75, 10, 8}, Case{85, 10, 8}, Case{95, 10, 10}, Case{0, 10, 0}, Case{1, 50, 0},
                          Case{3, 50, 2}, Case{1000, 0, 0}, Case{INT_MAX, 100, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.quantity << " at " << c.percent << "%");
        EXPECT_EQ(NormalReward::CoinBonus(c.quantity, c.percent), c.bonus);
    }
}

TEST_F(RewardViewsTest, AWatchedCoinAdRaisesTheFirstCoinRewardThatThePopupThenGrants) {
    brimtest::RewardedAdScript ads;
    // Supplies the word in the button's label; the English column of this row is "coins".
    LoadStrings("250001,코인,coins,Münzen,pièces,monedas,moedas,monete,コイン,монет\n");
    GameConfig::option.INGAME_END_MORE_COIN = 10;
    const int coins = Coins();
    // Two coin entries with a jewel entry between them show that the ad raises one entry and not
    // the sum of the coins: 10% of 160 would be 16, not 8.
    rt::Handle<PopupReward> popup = Present(PopupReward::E_Type::CLEAR_NORMAL_LEVEL, {{E::COIN, 75}, {E::JEWEL, 2}, {E::COIN, 85}});
    ASSERT_TRUE(popup);
    NormalReward& view = *popup->normalReward;
    ASSERT_TRUE(Shown(view._buttonAD));
    EXPECT_EQ(view._txtMoreAD->text(), "+10% coins");

    ASSERT_TRUE(Press(view._buttonAD));
    ASSERT_EQ(ads.shown(), 1u);
    ads.Watch();
    AdvanceFrames(1);
    EXPECT_FALSE(Shown(view._buttonAD));
    EXPECT_EQ((*popup->listRewardInfo)[0].quantity, 83) << "7.5 goes to the even 8";
    EXPECT_EQ((*popup->listRewardInfo)[2].quantity, 85) << "only the first coin entry";
    // Were the record left at 160, an exit before the goods land would lose the 8 coins of the ad.
    EXPECT_EQ(PendingCoins(), 83 + 85) << "the pending record holds the raised amount";
    Advance(1.0);
    // The list changes at once, but the label needs time to count from 75 to 83, hence the
    // second's wait.
    EXPECT_EQ(view.rewardItems->GetRewardItem(E::COIN)->textQuantity->text(), "83") << "the label counted up";

    ASSERT_TRUE(TapObject("ButtonReceive"));
    AdvanceFrames(4);
    Advance(2.0);
    EXPECT_EQ(Coins(), coins + 83 + 85);
    EXPECT_EQ(toLobby, 1);
}

TEST_F(RewardViewsTest, TheCoinAdShowsOnlyForANormalLevelClearThatTheRulesAllow) {
    brimtest::RewardedAdScript ads;
    struct Case {
        const char* name;
        PopupReward::E_Type type;
        bool ruleOn;
        bool shown;
    };
    for (const Case& c : {Case{"level clear", PopupReward::E_Type::CLEAR_NORMAL_LEVEL, true, true},
                          Case{"rule off", PopupReward::E_Type::CLEAR_NORMAL_LEVEL, false, false},
                          Case{"plain reward", PopupReward::E_Type::RECEIVE_REWARD, true, false},
                          Case{"boxed reward", PopupReward::E_Type::RECEIVE_REWARD_WITH_BOX, true, false}}) {
        SCOPED_TRACE(c.name);
        // Set before the popup opens, and in every round, because the previous case may have left
        // the rule off.
        brimtest::RewardedAdScript::Switch(Kind::COIN_PLUS, c.ruleOn);
        rt::Handle<PopupReward> popup = Present(c.type, {{E::COIN, 10}});
        ASSERT_TRUE(popup);
        EXPECT_EQ(Shown(popup->normalReward->_buttonAD), c.shown);
        // Each round receives its reward and closes, so the next one does not open on a popup
        // still in use.
        ASSERT_TRUE(ReceiveByTap(*popup));
        Advance(2.0);
        EXPECT_FALSE(popup->isShow());
    }
}

TEST_F(RewardViewsTest, ACoinAdWithoutACoinRewardOnlyHidesItsButton) {
    brimtest::RewardedAdScript ads;
    // A level clear without coins still offers the ad, so the view has to cope with finding no
    // entry to raise.
    rt::Handle<PopupReward> popup = Present(PopupReward::E_Type::CLEAR_NORMAL_LEVEL, {{E::JEWEL, 5}});
    ASSERT_TRUE(popup);
    NormalReward& view = *popup->normalReward;
    Advance(1.0);
    ASSERT_TRUE(Press(view._buttonAD));
    ads.Watch();
    AdvanceFrames(1);
    EXPECT_FALSE(Shown(view._buttonAD));
    EXPECT_EQ((*popup->listRewardInfo)[0].quantity, 5);
    // The player can still go on and receive the jewels after the ad.
    EXPECT_TRUE(Shown(view.buttonToLobby));
}

TEST_F(RewardViewsTest, ABoxedRewardOpensThroughItsAnimationEvents) {
    const int jewels = User().commonData().jewel();
    rt::Handle<PopupReward> popup = Present(PopupReward::E_Type::RECEIVE_REWARD_WITH_BOX, {{E::JEWEL, 7}});
    ASSERT_TRUE(popup);
    NormalReward& view = *popup->normalReward;
    // The box comes first and alone: items and receive button stay hidden, so nothing can be
    // received before it is opened.
    EXPECT_TRUE(Shown(view.goBox));
    EXPECT_FALSE(Shown(view.rewardItems));
    EXPECT_FALSE(Shown(view.buttonToOpen)) << "until the box has dropped in";
    EXPECT_FALSE(Shown(view.buttonToLobby));
    Advance(0.6);
    ASSERT_TRUE(Shown(view.buttonToOpen));

    ASSERT_TRUE(TapObject("ButtonOpen"));
    AdvanceFrames(3);
    // Hidden soon after the tap, while the box is still opening, so it cannot be opened twice.
    EXPECT_FALSE(Shown(view.buttonToOpen));
    EXPECT_FALSE(Shown(view.rewardItems));
    Advance(0.55);
    EXPECT_TRUE(Shown(view.rewardItems)) << "shown by the burst";
    EXPECT_FALSE(Shown(view.buttonToLobby));
    // Items and receive button appear at different moments: the items are there 0.55 seconds after
    // the tap, the button only by 0.95.
    Advance(0.4);
    ASSERT_TRUE(Shown(view.buttonToLobby)) << "at the end of the opening";

    ASSERT_TRUE(TapObject("ButtonReceive"));
    AdvanceFrames(4);
    Advance(2.0);
    EXPECT_EQ(User().commonData().jewel(), jewels + 7);
    EXPECT_EQ(toLobby, 1);
}

TEST_F(RewardViewsTest, ASpecialLevelOpensItsBoxToTheItemsAndTheProp) {
    // The row is found by the key sp_001_01 given to SetSpecialProp. Its second field, 321001, is
    // the id under which the string table below holds the name.
    WriteTable("episode_special_prop", "sp_001_01,321001,1,001_02,2,7,,300008\n");
    LoadStrings("321001,램프,Golden lamp,Lampe,Lampe,Lámpara,Lâmpada,Lampada,ランプ,Лампа\n");

    rt::Handle<PopupReward> popup = Open<PopupReward>();
    ASSERT_TRUE(popup);
    // The prop is set before Apply, which then has it at hand when the special view is filled.
    popup->AddReward(E::COIN, 30).SetSpecialProp(1, "sp_001_01");
    popup->Apply(PopupReward::E_Type::CLEAR_SPECIAL_LEVEL, [this] { ++toLobby; }, nullptr);
    AdvanceFrames(1);
    SpecialLevelReward& view = *popup->specialLevelReward;
    // A special level has its own view, and the normal one must not show beside it.
    EXPECT_FALSE(Shown(popup->normalReward));
    EXPECT_EQ(view.textName->text(), "Golden lamp");
    EXPECT_TRUE(Shown(view.goBonus));
    EXPECT_FALSE(Shown(view.goBonusOpened));
    EXPECT_FALSE(Shown(view.rewardItems));
    EXPECT_FALSE(popup->levelBall->IsShowSelf());
    Advance(0.6);
    ASSERT_TRUE(TapObject("ButtonOpen"));
    Advance(0.55);
    // For a short time the opened and the closed box are both visible, so the closed one does not
    // leave a gap when it goes.
    EXPECT_TRUE(Shown(view.goBonusOpened));
    EXPECT_TRUE(Shown(view.rewardItems));
    EXPECT_TRUE(Shown(view.goBonus)) << "the closed box goes at the end";
    Advance(0.4);
    EXPECT_FALSE(Shown(view.goBonus));
    ASSERT_TRUE(Shown(view.buttonToLobby));

    const int coins = Coins();
    ASSERT_TRUE(TapObject("ButtonReceive"));
    AdvanceFrames(4);
    Advance(2.0);
    EXPECT_EQ(Coins(), coins + 30);
    EXPECT_EQ(toLobby, 1);
}

TEST_F(RewardViewsTest, TwoRewardsOfOneKindShareASlotAndBothAreGranted) {
    const int jewels = User().commonData().jewel();
    rt::Handle<PopupReward> popup = Present(PopupReward::E_Type::RECEIVE_REWARD, {{E::JEWEL, 3}, {E::JEWEL, 9}, {E::BOOSTER2, 1}});
    ASSERT_TRUE(popup);
    RewardItems& items = *popup->normalReward->rewardItems;
    int shownSlots = 0;
    // Counts the active slots: three rewards but two kinds, so two slots.
    for (const RewardItem& slot : items.arrRewardItem) shownSlots += slot.goRoot->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownSlots, 2);
    // The slot shows the quantity of the later reward and not the sum of 12, so the label cannot
    // be used to check what is granted.
    EXPECT_EQ(items.GetRewardItem(E::JEWEL)->textQuantity->text(), "9");
    EXPECT_EQ(items.GetRewardItem(E::JEWEL)->animator->GetCurrentState().name, "FX_RewardListItems_Jewel");
    EXPECT_EQ(items.GetRewardItem(E::BOOSTER2)->animator->GetCurrentState().name, "FX_RewardListItems_Item");
    ASSERT_TRUE(ReceiveByTap(*popup));
    Advance(2.5);
    // Both list entries are paid, 3 and 9, although they shared one slot.
    EXPECT_EQ(User().commonData().jewel(), jewels + 12);
}

}  // namespace
