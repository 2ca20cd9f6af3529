// The in-level item bar: selecting, cancelling and switching the hammers through the game state,
// the stock taken only when an item has acted, locked slots, and a purchase from the item shop
// selecting the bought hammer at once.
#include "puzzle/scene/UIItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/engine/GameState.h"
#include "puzzle/scene/IngameItemSlot.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/GoodsIcon.h"
#include "shop/PopupItemShop.h"
#include "support/HeadlessFixture.h"
#include "support/PopupCanvas.h"
#include "ui/PopupManager.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;

// Every test starts with fresh user data, two single hammers (item 11, slot 0), one cross hammer
// (item 12, slot 1) and an enabled bar. The two item events are logged in the order they arrive,
// so a test can compare the whole sequence and not just the final selection.
class UIItemsTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The options start-up writes: how many hammers a purchase gives.
        GameConfig::option.DummyGameSpec();
        PlayerPrefsManager::SetUID("uid");
        UserData::NewInstance();
        UserData::Instance().Initialize();
        brimtest::CreatePopupCanvas(engine().assets());
        GameState& state = *GameState::Instance();
        state.leveldata.items = 3;  // both hammers allowed
        selected = state.ITEM_SELECTED.Subscribe([this] { events.push_back("selected"); });
        cancelled = state.ITEM_CANCELED.Subscribe([this] { events.push_back("cancelled"); });
        rt::RectTransform* parent = rt::RectTransform::Create("Items", nullptr);
        parent->gameObject()->AddComponent<rt::Canvas>();
        bar = CreateUIItems(parent);
        // The stock is in place before Init, so the slots start out from these counts.
        Owned(11, 2);
        Owned(12, 1);
        bar->Init();
        bar->SetEnable(true);
        // Drops anything the set-up itself reported, so the log starts with the test's own taps.
        events.clear();
    }
    // Writes the count straight into the item record instead of going through AddGoods. A test
    // that changes the stock this way follows it with Init or RefreshAllSlot to bring the slots up
    // to date.
    static void Owned(int item, int count) {
        UserData::Instance().itemUserData().GetItemUserDatatSpecByIDX(item)->item_cnt = count;
    }
    static int Stock(int item) { return UserData::Instance().itemUserData().GetItemUserDatatSpecByIDX(item)->item_cnt; }
    // Calls the slot's handler directly, so the button's interactable flag does not stand in the
    // way. A locked or empty slot therefore has to refuse the tap in the handler.
    void Tap(int slot) { bar->arrSlots[slot]->OnBtnItem(); }
    bool Glowing(int slot) const { return (slot == 0 ? bar->button0Effect : bar->button1Effect)->activeSelf(); }

    rt::Handle<UIItems> bar;
    std::vector<std::string> events;
    rt::EventToken selected, cancelled;
};

TEST_F(UIItemsTest, TapsSelectCancelAndSwitchTheHammersAndOnlyAnActedItemIsTaken) {
    struct Case {
        const char* name;
        std::vector<int> taps;  // slots; -1: the item acts on the board
        // The item still selected after the last tap. The expected glow and selected flag of both
        // slots are worked out from it.
        E_ItemsType item;
        std::vector<std::string> events;
        int single, cross;  // stock afterwards
    };
    // "switch" taps slot 0, then slot 1: the first hammer is selected, then cancelled, then the
    // second is selected, which gives three events and leaves the stock at 2 and 1. "acts" selects
    // the cross hammer and reports it as used, so its stock goes from 1 to 0 without a "cancelled"
    // event. In the last case nothing is selected when the report comes, so nothing is taken.
    const std::vector<Case> cases = {
        {"select", {0}, E_ItemsType::SINGLEHAMMER, {"selected"}, 2, 1},
        {"tap again cancels", {0, 0}, E_ItemsType::NONE, {"selected", "cancelled"}, 2, 1},
        {"switch", {0, 1}, E_ItemsType::CROSSHAMMER, {"selected", "cancelled", "selected"}, 2, 1},
        {"switch back", {1, 0}, E_ItemsType::SINGLEHAMMER, {"selected", "cancelled", "selected"}, 2, 1},
        {"acts", {1, -1}, E_ItemsType::NONE, {"selected"}, 2, 0},
        {"cancelled then a stray report", {0, 0, -1}, E_ItemsType::NONE, {"selected", "cancelled"}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one bar. The first ends with the single hammer still selected, yet the next
        // expects its first tap to select, so setting up the bar again has to drop the old
        // selection. The log is cleared after that, so such a reset is not counted.
        Owned(11, 2);
        Owned(12, 1);
        bar->Init();
        bar->SetEnable(true);
        events.clear();
        for (int tap : c.taps) {
            if (tap < 0) GameState::Instance()->ItemExecuteComplete();
            else Tap(tap);
        }
        EXPECT_EQ(GameState::Instance()->CurrentItem(), c.item);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Stock(11), c.single);
        EXPECT_EQ(Stock(12), c.cross);
        // For NONE both comparisons are false, so both slots must be dark; for a hammer, the other
        // slot must be dark as well.
        EXPECT_EQ(Glowing(0), c.item == E_ItemsType::SINGLEHAMMER);
        EXPECT_EQ(Glowing(1), c.item == E_ItemsType::CROSSHAMMER);
        EXPECT_EQ(bar->arrSlots[0]->isSelected(), c.item == E_ItemsType::SINGLEHAMMER);
        EXPECT_EQ(bar->arrSlots[1]->isSelected(), c.item == E_ItemsType::CROSSHAMMER);
    }
}

TEST_F(UIItemsTest, ALevelWithoutItemsLocksBothSlotsAndARestartKeepsOneSubscription) {
    GameState::Instance()->leveldata.items = 0;
    bar->Init();
    // Enabling the bar must not make the buttons of locked slots interactable.
    bar->SetEnable(true);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE((k == 0 ? bar->button0 : bar->button1)->interactable());
        EXPECT_TRUE(bar->arrSlots[k]->goLocked->activeSelf());
    }
    // A refresh with none owned, or a grant, while locked leaves the lock alone on the slot.
    Owned(12, 0);
    // Looks at activeInHierarchy, so the plus icon and the count may be hidden themselves or
    // through an inactive parent.
    const auto lockAlone = [this](const char* moment) {
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(std::string(moment) + " " + std::to_string(k));
            EXPECT_TRUE(bar->arrSlots[k]->goLocked->activeInHierarchy());
            EXPECT_FALSE(bar->arrSlots[k]->goAddIcon->activeInHierarchy());
            EXPECT_FALSE(bar->arrSlots[k]->tfItemCount->gameObject()->activeInHierarchy());
        }
    };
    bar->RefreshAllSlot();
    lockAlone("refreshed");
    // Raises item 12 from 0 to 2 while its slot is locked; neither the count nor the plus icon may
    // appear.
    UserData::Instance().AddGoods(GoodsIcon::E_Type::INGAME_BOOSTER2, 2);
    lockAlone("granted");
    // Item 11 still has a stock of 2, so it is the lock, not an empty stock, that refuses this
    // tap.
    Tap(0);
    EXPECT_EQ(GameState::Instance()->CurrentItem(), E_ItemsType::NONE);

    // Three level starts: one item used takes one from the stock, not three.
    GameState::Instance()->leveldata.items = 3;
    // If each Init added one more subscription, the single report below would be handled three
    // times. One handling takes the stock from 2 to 1.
    for (int i = 0; i < 3; ++i) bar->Init();
    bar->SetEnable(true);
    Tap(0);
    GameState::Instance()->ItemExecuteComplete();
    EXPECT_EQ(Stock(11), 1);
    bar->Clear();
    EXPECT_EQ(UIItems::Current(), nullptr);
}

TEST_F(UIItemsTest, WithNoneOwnedATapSelectsNothingAndABoughtHammerIsSelectedAtOnce) {
    Owned(12, 0);
    bar->RefreshAllSlot();
    EXPECT_TRUE(bar->arrSlots[1]->goAddIcon->activeSelf());
    Tap(1);
    EXPECT_EQ(GameState::Instance()->CurrentItem(), E_ItemsType::NONE) << "nothing to select: the shop is asked for";

    // The engine opens the shop with the bar disabled; the purchase selects the cross hammer.
    bar->SetEnable(false);
    RegisterPopupItemShopTemplate(engine().assets());
    rt::Handle<PopupItemShop> shop;
    PopupManager::Instance()->Show<PopupItemShop>().Then([&](rt::Handle<PopupItemShop> p) { shop = p; });
    Advance(1.0);
    ASSERT_TRUE(shop);
    std::vector<bool> closed;
    // The callback logs each closing, so comparing with a single true checks both that the hammer
    // was bought and that the shop closed once.
    shop->Set(12, [&](bool bought, int) { closed.push_back(bought); });
    CommonData& common = UserData::Instance().commonData();
    // Sum takes a difference, so 1000 minus the present balance leaves exactly 1000 jewels
    // whatever the fresh user data holds.
    common.Sum(E_Goods::JEWEL, 1000 - common.jewel());
    shop->OnBtnBuy();
    Advance(1.0);
    EXPECT_EQ(closed, std::vector<bool>{true});
    // The stock was 0, so these 3 are what the purchase gave. Selecting the hammer takes none of
    // them; that waits until it has acted.
    EXPECT_EQ(Stock(12), 3);
    EXPECT_EQ(GameState::Instance()->CurrentItem(), E_ItemsType::CROSSHAMMER);
    // The bar was disabled before the shop opened, so the purchase also has to make the button
    // usable again.
    EXPECT_TRUE(bar->button1->interactable());
    EXPECT_TRUE(bar->arrSlots[1]->tfItemCount);
    EXPECT_FALSE(bar->arrSlots[1]->goAddIcon->activeSelf());
}

}  // namespace

namespace {

TEST_F(UIItemsTest, HammersGrantedDuringTheLevelShowInTheBarAtOnce) {
    Owned(11, 0);
    bar->RefreshAllSlot();
    ASSERT_TRUE(bar->arrSlots[0]->goAddIcon->activeSelf());
    // No RefreshAllSlot follows: the bar has to react to the grant by itself. Slot 0 goes from 0
    // to 2, and slot 1 below from 1 to 5.
    UserData::Instance().AddGoods(GoodsIcon::E_Type::INGAME_BOOSTER1, 2);
    EXPECT_FALSE(bar->arrSlots[0]->goAddIcon->activeSelf());
    EXPECT_EQ(bar->arrSlots[0]->tfItemCount->text(), "2");
    UserData::Instance().AddGoods(GoodsIcon::E_Type::INGAME_BOOSTER2, 4);
    EXPECT_EQ(bar->arrSlots[1]->tfItemCount->text(), "5");
    // A grant after the bar is gone reaches nothing.
    rt::Destroy(bar->gameObject());
    // Time has to pass for the destruction to take effect before the next grant.
    Advance(0.1);
    UserData::Instance().AddGoods(GoodsIcon::E_Type::INGAME_BOOSTER1, 1);
    // The grant still reaches the user data: 2 + 1 = 3.
    EXPECT_EQ(Stock(11), 3);
}

}  // namespace
