// The goods bar: its counters per mask, its stack of popups and its slides.
#include "shop/TopGoodsUI.h"

#include <gtest/gtest.h>

#include "lobby/Lobby.h"
#include "lobby/LobbyUIGoodsElement.h"
#include "userdata/LifeManager.h"
#include "runtime/Transform.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/LayoutGroup.h"
#include "ShopFixture.h"
#include "ui/AbstractPopup.h"
#include "userdata/ObserverManager.h"
#include "userdata/TimerManager.h"

namespace {

using namespace Brimlet;
using Align = TopGoodsUI::E_Align;

// Attaches popups to the goods bar, asks it to appear or disappear, and reads back its counters,
// visible state, place among its siblings and drawn bounds. Requests to the bar are followed by a
// frame or two before a check, because they take effect on a later frame and not in the call.
// Shown condenses the four counters into a string of ones and zeros, and MakePopup supplies bare
// popups beside which the bar can be placed.
class TopGoodsUITest : public brimtest::ShopFixture {
protected:
    TopGoodsUI& Bar() { return *TopGoodsUI::Instance(); }
    /// A popup under the registry's object, as the registry loads them.
    AbstractPopup* MakePopup(const char* name) {
        // The popups share one parent, which makes their sibling indices comparable with the bar's
        // once it joins them.
        rt::GameObject* go = rt::GameObject::Create(name, PopupManager::Instance()->transform());
        auto* popup = go->AddComponent<AbstractPopup>();
        popup->gameObjectName = name;
        return popup;
    }
    /// Which counters show: heart, coin, jewel, cash.
    std::string Shown() {
        // The order is fixed, so "0010" is the jewel alone and "1110" is everything but cash.
        std::string s;
        for (LobbyUIGoodsElement* c : {Bar().heart.Get(), Bar().coin.Get(), Bar().jewel.Get(), Bar().cash.Get()})
            s += c->gameObject()->activeSelf() ? '1' : '0';
        return s;
    }
};

TEST_F(TopGoodsUITest, DetachRestoresThePopupBelowWithItsFirstLayout) {
    AbstractPopup* a = MakePopup("PopupA");
    AbstractPopup* b = MakePopup("PopupB");
    MakePopup("PopupC");  // above both, so sibling places are checked against a neighbour
    Bar().Attach(Align::LEFT, E_Goods::JEWEL, a);
    AdvanceFrames(2);
    EXPECT_EQ(Shown(), "0010");
    EXPECT_EQ(Bar().eVisibleState, E_VisibleState::SHOW);
    EXPECT_EQ(Bar().transform()->parent(), a->transform()->parent()) << "the bar joins the popups' layer";

    Bar().Attach(Align::CENTER, TopGoodsUI::kDefaultGoods, b);
    AdvanceFrames(2);
    EXPECT_EQ(Shown(), "1110");
    // Directly after B means above B and still below C; a bar simply moved to the end would stand
    // above C too.
    EXPECT_EQ(Bar().transform()->GetSiblingIndex(), b->transform()->GetSiblingIndex() + 1);

    // A second attach of A with another layout keeps A's first one.
    Bar().Attach(Align::CENTER, TopGoodsUI::kDefaultGoods, a);
    Bar().Attach(Align::CENTER, TopGoodsUI::kDefaultGoods, b);
    // B was attached twice, yet one detach has to remove it entirely.
    Bar().Detach(b, true);
    AdvanceFrames(2);
    EXPECT_EQ(Shown(), "0010");
    // The left padding proves that A's first layout came back; its second attach asked for the
    // centre.
    EXPECT_EQ(Bar().horiLayoutGroup->padding.left, TopGoodsUI::kLeftPadding);
    EXPECT_EQ(Bar().transform()->GetSiblingIndex(), a->transform()->GetSiblingIndex() + 1);
    // Four more or less repeated attaches leave a single entry, A's, since a popup is listed once
    // however often it attaches.
    ASSERT_EQ(Bar().popupsRequested().size(), 1u);
}

TEST_F(TopGoodsUITest, TheLastPopupGoneTheBarReturnsToTheLobbyOrSlidesOut) {
    struct Case {
        const char* name;
        bool lobby;
        bool appearToLobby;
        E_VisibleState state;
    };
    // With a lobby the flag given to Detach decides between the lobby's layout and sliding out.
    // Without one the bar slides out although the flag is true.
    for (const Case& c : {Case{"lobby, back to its layout", true, true, E_VisibleState::SHOW},
                          Case{"lobby, without the layout", true, false, E_VisibleState::HIDE},
                          Case{"elsewhere, always out", false, true, E_VisibleState::HIDE}}) {
        SCOPED_TRACE(c.name);
        rt::GameObject* lobby = rt::GameObject::Create("Lobby");
        if (c.lobby) lobby->AddComponent<Lobby>();
        AbstractPopup* shop = MakePopup("PopupShop");
        // The lobby's layout shows the coin and the popup's the jewel, so "0100" below can only
        // come from the lobby's.
        Bar().SetLobbyState(Align::LEFT, E_Goods::COIN);
        Bar().Attach(Align::LEFT, E_Goods::JEWEL, shop);
        AdvanceFrames(2);
        Bar().Detach(shop, c.appearToLobby);
        AdvanceFrames(2);
        EXPECT_EQ(Bar().eVisibleState, c.state);
        if (c.state == E_VisibleState::SHOW) {
            EXPECT_EQ(Shown(), "0100");
        }
        if (c.lobby) {
            // Index 0 puts the bar behind its siblings again, in both lobby cases, even when it
            // slides out.
            EXPECT_EQ(Bar().transform()->GetSiblingIndex(), 0);
        }
        // The lobby must be gone before the case that expects none, and the frame below lets the
        // destruction take effect.
        rt::Destroy(lobby);
        rt::Destroy(shop->gameObject());
        AdvanceFrames(1);
    }
}

TEST_F(TopGoodsUITest, TheBarSlidesInToItsPlaceJustUnderTheTopOfTheScreen) {
    // A portrait window on a common laptop's screen.
    constexpr int kHeight = 768;
    SetScreen(432, kHeight);
    Bar().AppearToLobby();
    Advance(1.0);  // past the move-in
    AdvanceFrames(1);
    // 768 pixels for 1920 units give 0.4 pixels a unit.
    const float scale = static_cast<float>(kHeight) / 1920.0f;
    for (const char* counter : {"Heart", "Coin", "Jewel"}) {
        SCOPED_TRACE(counter);
        const rt::DrawCommand* drawn = engine().graphics().drawList().FindObject(counter);
        ASSERT_NE(drawn, nullptr);
        // The 64-unit counters stand in the middle of the bar's 90-unit strip, 10 units under the
        // screen's top (pixels count up from the bottom).
        const float top = static_cast<float>(kHeight) - (drawn->bounds.y + drawn->bounds.height);
        // (90 - 64) / 2 is 13 units, with the 10 above it 23, and 23 * 0.4 is 9.2 pixels from the
        // top, give or take one.
        EXPECT_NEAR(top, (10 + (90 - 64) / 2) * scale, 1.0f);
    }
}

TEST_F(TopGoodsUITest, ASixFigureAmountFitsItsCounterOnOneLineBesideTheJewelsPlus) {
    SetScreen(432, 768);
    UserData::Instance().commonData().Set(E_Goods::COIN, 99500);
    UserData::Instance().commonData().Set(E_Goods::JEWEL, 100000);
    // Told by hand once both amounts are stored, so the counters read the new values.
    ObserverManager::Instance().coin().Notify();
    ObserverManager::Instance().jewel().Notify();
    Bar().AppearToLobby();
    Advance(1.0);
    AdvanceFrames(1);
    const rt::DrawList& drawn = engine().graphics().drawList();
    for (const char* amount : {"99,500", "100,000"}) {
        SCOPED_TRACE(amount);
        // The lookup wants the whole amount as one drawn text, so an amount broken over two lines
        // is not found.
        const rt::DrawCommand* text = drawn.FindText(amount);
        ASSERT_NE(text, nullptr) << "not drawn on one line";
        const rt::DrawCommand* box = drawn.FindObject(std::string_view(amount) == "99,500" ? "Coin" : "Jewel");
        ASSERT_NE(box, nullptr);
        EXPECT_GE(text->bounds.x, box->bounds.x);
        EXPECT_LE(text->bounds.x + text->bounds.width, box->bounds.x + box->bounds.width);
    }
    const rt::DrawCommand* jewels = drawn.FindText("100,000");
    const rt::DrawCommand* plus = drawn.FindObject("Plus");
    ASSERT_TRUE(jewels && plus);
    // The amount's right edge may touch the left edge of the plus but not pass it; fitting the
    // counter's box alone would not show that.
    EXPECT_LE(jewels->bounds.x + jewels->bounds.width, plus->bounds.x) << "the jewels' + covers the amount";
}

// The calls follow one another without a frame between them. The first group ends in Appear and
// shows cash only; the second ends in Disappear and hides the bar, so neither kind of request
// takes precedence.
TEST_F(TopGoodsUITest, OfSeveralRequestsInOneFrameTheLastHolds) {
    Bar().Appear(Align::CENTER, E_Goods::COIN);
    Bar().Disappear();
    Bar().Appear(Align::LEFT, E_Goods::CASH);
    AdvanceFrames(2);
    EXPECT_EQ(Bar().eVisibleState, E_VisibleState::SHOW);
    EXPECT_EQ(Shown(), "0001");
    Bar().Appear(Align::CENTER, E_Goods::COIN);
    Bar().Disappear();
    AdvanceFrames(2);
    EXPECT_EQ(Bar().eVisibleState, E_VisibleState::HIDE);
    // Show and Hide switch the object only.
    Bar().Hide();
    EXPECT_FALSE(Bar().gameObject()->activeSelf());
    EXPECT_EQ(Bar().eVisibleState, E_VisibleState::HIDE);
}

TEST_F(TopGoodsUITest, GoodsFlyToTheirCounterAlsoWhenItIsHidden) {
    // The default goods leave cash out, which makes its counter the hidden target this test needs.
    Bar().Appear(Align::CENTER, TopGoodsUI::kDefaultGoods);
    AdvanceFrames(2);
    ASSERT_FALSE(Bar().cash->gameObject()->activeSelf());
    const rt::Vec3 target = Bar().IconPosition(E_Goods::CASH);
    EXPECT_FLOAT_EQ(target.x, Bar().cash->iconPosition().x);
    EXPECT_FLOAT_EQ(target.y, Bar().cash->iconPosition().y);

    const int cash = UserData::Instance().commonData().cash();
    int arrived = 0;
    Bar().Sum(E_Goods::CASH, 30, {0, 0, 0}, [&] { ++arrived; });
    Advance(2.0);
    EXPECT_EQ(UserData::Instance().commonData().cash(), cash + 30);
    EXPECT_EQ(arrived, 1);
    // A value that names no counter flies nothing, and its caller still hears the end.
    Bar().Sum(TopGoodsUI::kDefaultGoods, 5, {0, 0, 0}, [&] { ++arrived; });
    EXPECT_EQ(arrived, 2);
}

TEST_F(TopGoodsUITest, TheHeartCounterGivesTheLifeTheRefillHasEarnedWhileTheBarShows) {
    TimerManager::Instance();
    // Five lives at most, one every 60 seconds.
    LifeManager::Instance()->StartTimer(5, 60.0f);
    AdvanceFrames(2);
    ASSERT_TRUE(LifeManager::Instance()->isReady());
    LifeManager::Instance()->Decrease(5);
    Bar().AppearToLobby();
    // Half the interval earns nothing. The 31 seconds after it make 61, just past one interval, so
    // exactly one life is due.
    Advance(30.0);
    EXPECT_EQ(LifeManager::Instance()->currentLife(), 0);
    Advance(31.0);
    EXPECT_EQ(LifeManager::Instance()->currentLife(), 1) << "nothing else grants a due life while the lobby is open";
    EXPECT_EQ(Bar().heart->textQuantity->text(), "1");
}

}  // namespace
