// The piggy bank's popup: the gauge and the buy button of a full bank, emptied into the balance
// exactly once however often it is tapped and wherever the run ends.
#include "shop/PopupPiggyBank.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "shop/LobbyUIPiggyBank.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace {

using namespace Brimlet;

// Fills the bank by clearing levels, buys it through the popup and compares the bank with the
// jewel balance. The two have to change together: an amount leaves the bank exactly when it
// reaches the balance, and the bank then moves to its next step. The exit test ends the run at
// chosen moments and reads both from what was stored. The lobby button is built by hand and only
// reads the same data.
class PopupPiggyBankTest : public brimtest::ShopFixture {
protected:
    PiggyBankData& Bank() { return UserData::Instance().PiggyBankData(); }
    int Jewels() { return UserData::Instance().commonData().jewel(); }
    void FillFirstStep() {
        // The first clear adds 35, and 16 times 35 is 560, so the total is capped at the step's
        // 550. Further clears leave it there, which lets the lobby test call this with 35 already
        // in the bank.
        for (int i = 0; i < 16; ++i) Bank().CallAfterLevelClear();
        ASSERT_EQ(Bank().GetCurrentCollectedJewels(), 550);
    }
};

TEST_F(PopupPiggyBankTest, ABankNotYetFullCannotBeBought) {
    Bank().CallAfterLevelClear();
    rt::Handle<PopupPiggyBank> popup = Open<PopupPiggyBank>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->buttonPurchase->interactable());
    EXPECT_TRUE(popup->goPigState[1]->activeSelf());
    // One clear's 35 jewels against the first step's 550, a gauge about 6 percent full.
    EXPECT_FLOAT_EQ(popup->imgGauge->fillAmount, 35.0f / 550.0f);
    const int jewels = Jewels();
    // Goes round the disabled button to the handler, which must refuse a bank that is not full by
    // itself.
    popup->OnClickPurchase();
    Advance(2.0);
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Bank().GetCurrentCollectedJewels(), 35);
}

TEST_F(PopupPiggyBankTest, AFullBankPaysOnceForTwoTapsAndGivesTheBarBack) {
    FillFirstStep();
    const int jewels = Jewels();
    rt::Handle<PopupPiggyBank> popup = Open<PopupPiggyBank>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->buttonPurchase->interactable());
    EXPECT_TRUE(Press(popup->buttonPurchase));
    popup->OnClickPurchase();  // a second tap in the same moment
    AdvanceFrames(1);
    // A third call, one frame later, when the first purchase is already under way. Together with
    // the call above it covers repeats both before and after a frame has passed.
    popup->OnClickPurchase();
    Advance(2.0);
    // Each repeat that got through would add another 550.
    EXPECT_EQ(Jewels(), jewels + 550);
    EXPECT_EQ(Bank().GetCurrentCollectedJewels(), 0);
    EXPECT_EQ(Bank().CurrentSpec().maxJewel, 1200) << "on to the second step";
    EXPECT_FALSE(popup->isShow());
    // The popup's request for the top bar has to be withdrawn, or the bar would stay claimed by a
    // closed popup.
    EXPECT_TRUE(TopGoodsUI::Instance()->popupsRequested().empty());

    // The popup is kept: shown again, it closes by its button.
    popup = Open<PopupPiggyBank>();
    ASSERT_TRUE(popup && popup->isShow());
    EXPECT_TRUE(Press(popup->buttonX));
    Advance(1.0);
    EXPECT_FALSE(popup->isShow());
}

TEST_F(PopupPiggyBankTest, AnExitAtAnyStepPaysTheBankOnce) {
    struct Step {
        const char* name;
        double seconds;  ///< after the tap
        bool paid;       ///< the jewels have landed, so the bank is empty
    };
    // The jewels land between 0.5 and 1.05 seconds after the tap. An exit before that must leave
    // the bank full, and an exit after it must find the bank paid and empty.
    for (const Step& s : {Step{"flying", 0.5, false}, Step{"landed", 1.05, true}, Step{"arrived", 1.8, true}}) {
        SCOPED_TRACE(s.name);
        // Read anew in each round because a paid round moves the bank on: 550 for the first two
        // rounds, since the first pays nothing, and 1200 for the third.
        const int max = Bank().CurrentSpec().maxJewel;
        while (Bank().GetCurrentCollectedJewels() < max) Bank().CallAfterLevelClear();
        // Stores the full bank before the purchase, so the unpaid round has a full bank to come
        // back to after the kill.
        UserData::Instance().SaveAllToLocal();
        const int jewels = Jewels();
        const int step = Bank().currentInfo().currentStep;
        rt::Handle<PopupPiggyBank> popup = Open<PopupPiggyBank>();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(Press(popup->buttonPurchase));
        Advance(s.seconds);
        Kill();
        // Read after the restart, so the balance, the emptied bank and the new step must all have
        // been stored by the landing.
        EXPECT_EQ(Jewels(), s.paid ? jewels + max : jewels);
        EXPECT_EQ(Bank().GetCurrentCollectedJewels(), s.paid ? 0 : max);
        EXPECT_EQ(Bank().currentInfo().currentStep, s.paid ? step + 1 : step);
    }
}

TEST_F(PopupPiggyBankTest, TheLobbyButtonShowsFromTheBanksLevelWithThePigOfItsFill) {
    rt::GameObject* go = rt::GameObject::Create("PiggyBank");
    auto* button = go->AddComponent<LobbyUIPiggyBank>();
    // One object for each fill state, added before CheckValid has to choose among them: 0 empty, 1
    // partly filled, 2 full.
    for (int i = 0; i < 3; ++i) button->goPigState.emplace_back(rt::GameObject::Create("Pig", go->transform()));
    button->txtJewelCount = rt::GameObject::Create("Count", go->transform())->AddComponent<rt::Text>();
    const auto pig = [&] {
        for (int i = 0; i < 3; ++i)
            if (button->goPigState[static_cast<size_t>(i)]->activeSelf()) return i;
        // No pig active, which differs from index 0, the pig of an empty bank.
        return -1;
    };
    UserData::Instance().commonData().level = 11;
    button->CheckValid();
    EXPECT_FALSE(go->activeSelf()) << "below level 12";
    UserData::Instance().commonData().level = 12;
    button->CheckValid();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(pig(), 0);
    EXPECT_EQ(button->txtJewelCount->text(), "0");
    Bank().CallAfterLevelClear();
    button->CheckValid();
    EXPECT_EQ(pig(), 1);
    EXPECT_EQ(button->txtJewelCount->text(), "35");
    FillFirstStep();
    button->CheckValid();
    EXPECT_EQ(pig(), 2);
}

}  // namespace
