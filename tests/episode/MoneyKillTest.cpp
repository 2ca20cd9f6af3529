// Every road by which the player's goods change, stopped after each write of a record or a
// preference file in turn and started again on that folder: the goods are the start plus the
// road's grants minus its payments, wholly or not at all, and a second start changes nothing.
#include <gtest/gtest.h>

#include <optional>

#include "EpisodeFixture.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "shop/PopupDailyBonus.h"
#include "shop/PopupPiggyBank.h"
#include "shop/PopupReward.h"
#include "shop/RewardedAdScript.h"
#include "shop/ShopPurchase.h"
#include "support/KillPoints.h"
#include "support/PlayerGoods.h"
#include "tables/Table_shop_list.h"
#include "ui/PopupManager.h"

namespace {

using namespace Brimlet;
using brimtest::Goods;

class MoneyKillTest : public brimtest::EpisodeFixture {
protected:
    /// The app's start on the folder as it is: records, the coins owed back, the pending rewards.
    void Start(const std::function<void()>& whileStopped) {
        Relaunch(whileStopped);
        Launch();
        User().statistics().RestoreReward();
    }
    /// Watches the road's writes; `before` is read now.
    void Begin() {
        User().SaveAllToLocal();
        before = brimtest::ReadGoods();
        points.emplace(dataDir());
        points->Watch();
    }
    /// After the road: every kill point starts as `before` or as the road's end, and stays so.
    void CheckEveryKillPoint() {
        points->ExpectEachStartAsBeforeOrAfter(before, brimtest::ReadGoods(),
                                               [this](const std::function<void()>& whileStopped) { Start(whileStopped); });
    }
    rt::Handle<PopupReward> ShownReward() {
        for (int i = 0; i < 120 && !PopupManager::Instance()->IsShow<PopupReward>(); ++i) AdvanceFrames(1);
        rt::Handle<PopupReward> popup = Loaded<PopupReward>();
        EXPECT_TRUE(popup && popup->gameObject()->activeInHierarchy());
        return popup;
    }

    std::optional<brimtest::KillPoints> points;
    Goods before;
};

TEST_F(MoneyKillTest, AProductBought) {
    const Table_shop_listRow* row = TableManager::Instance()->Getshop_listRow("9");
    ASSERT_NE(row, nullptr);
    Begin();
    GrantProduct(*row);
    rt::Handle<PopupReward> popup = ShownReward();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(ReceiveByTap(*popup));
    Advance(3);
    CheckEveryKillPoint();
}

TEST_F(MoneyKillTest, ThePiggyBankEmptied) {
    for (int i = 0; i < 16; ++i) User().PiggyBankData().CallAfterLevelClear();
    Begin();
    rt::Handle<PopupPiggyBank> popup = Open<PopupPiggyBank>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(Press(popup->buttonPurchase));
    Advance(3);
    CheckEveryKillPoint();
}

TEST_F(MoneyKillTest, TheDailyBonus) {
    brimtest::RewardedAdScript ads;
    Begin();
    rt::Handle<PopupDailyBonus> bonus = Open<PopupDailyBonus>();
    ASSERT_TRUE(bonus);
    ASSERT_TRUE(Press(bonus->_buttonAd));
    ads.Watch();
    rt::Handle<PopupReward> popup = ShownReward();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(ReceiveByTap(*popup));
    Advance(3);
    CheckEveryKillPoint();
}

TEST_F(MoneyKillTest, TheEpisodesLastTaskPaidAndItsReward) {
    OpenEpisode(1);
    LobbyTasks* tasks = MakeTaskList(1920);
    // The next card, with the coins of its price.
    const auto next = [&] {
        tasks->Show();
        Advance(1.5);
        LobbyTaskScrollItemNormal* card = tasks->lobbyTaskScrollList->scrollItemList().front()->normal.Get();
        User().commonData().Set(E_Goods::COIN, card->row->price);
        return card;
    };
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Press(next()->buttonCoin));
        Advance(4);
    }
    ASSERT_FALSE(User().taskData().IsDoneEpisode(1));
    LobbyTaskScrollItemNormal* last = next();
    Begin();
    ASSERT_TRUE(Press(last->buttonCoin));
    Advance(4);
    ASSERT_TRUE(User().taskData().IsDoneEpisode(1));
    rt::Handle<PopupReward> popup = ShownReward();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(ReceiveByTap(*popup));
    Advance(5);
    CheckEveryKillPoint();
}

}  // namespace
