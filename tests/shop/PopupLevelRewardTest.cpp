// The level result screen, which no flow opens: what its show changes, the buttons that wait
// for their fade, and the reward entries that add straight to the balances.
#include "shop/PopupLevelReward.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/PopupGameStart.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"

namespace {

using namespace Brimlet;

// Opens the result screen and follows it by the clock, from its show to the callback or popup that
// comes after it. The player's level changes as soon as the screen shows, while the buttons answer
// only after a delay. The times are measured from the opening, so an added Advance shifts all the
// later checks of that test. The reward entries are tested on their own, since setting one changes
// the balances directly.
class PopupLevelRewardTest : public brimtest::ShopFixture {
protected:
    CommonData& Common() { return UserData::Instance().commonData(); }
};

TEST_F(PopupLevelRewardTest, ItsShowRaisesTheLevelAndTheButtonsWaitForTheirFade) {
    Common().level = 5;
    rt::Handle<PopupLevelReward> popup = Open<PopupLevelReward>();
    ASSERT_TRUE(popup);
    int closed = 0;
    popup->Set([&closed] { ++closed; }, nullptr);
    // Raised from 5 by opening the screen, with no button pressed, so each further opening would
    // raise it again.
    EXPECT_EQ(Common().level, 6);
    EXPECT_EQ(GameState::Instance()->CurrentRewardCoin(), 3000);
    EXPECT_EQ(popup->textLevel->text(), "6");
    EXPECT_EQ(popup->fxResultTitle->GetCurrentState().name, "FX_Result_Vestora");
    EXPECT_TRUE(popup->_rewardListItems.front()->gameObject()->activeSelf());
    EXPECT_FALSE(popup->goButtonGroup->activeSelf());

    Advance(2.2);
    // Called directly because the button group is still inactive and a tap could not reach it. The
    // handler itself has to refuse.
    popup->OnClickMoveToLobby();
    popup->AndroidBackButton();
    EXPECT_TRUE(popup->isShow()) << "nothing before the buttons are in";
    EXPECT_EQ(closed, 0);
    Advance(0.2);
    // At 2.4 seconds the buttons already answer although the fade is still running; the alpha is
    // full by 3.2 seconds.
    EXPECT_TRUE(popup->readyForBackButton());
    EXPECT_TRUE(popup->goButtonGroup->activeSelf());
    EXPECT_LT(popup->_cgButtonGroup->alpha, 1.0f);
    Advance(0.8);
    EXPECT_FLOAT_EQ(popup->_cgButtonGroup->alpha, 1.0f);
    ASSERT_TRUE(TapObject("ButtonLobby"));
    AdvanceFrames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->isShow());
    // The instance outlives its closing, unlike the daily bonus popup, so state left in it is
    // still there at the next opening.
    EXPECT_TRUE(Loaded<PopupLevelReward>()) << "kept after use";

    // Past the last level the level stays.
    Common().level = GameConfig::option.MAX_LEVEL + 1;
    ASSERT_TRUE(Open<PopupLevelReward>());
    // The raise must stop here: without the limit this would read MAX_LEVEL + 2.
    EXPECT_EQ(Common().level, GameConfig::option.MAX_LEVEL + 1);
}

TEST_F(PopupLevelRewardTest, ContinueOpensTheLevelStartOfTheNextLevel) {
    // The level start is opened by the screen under test, so its template has to be registered
    // before the back button is used.
    RegisterGameStartTemplate(engine().assets());
    rt::Handle<PopupLevelReward> popup = Open<PopupLevelReward>();
    ASSERT_TRUE(popup);
    int restarted = 0;
    popup->Set(nullptr, [&restarted] { ++restarted; });
    // Well past the 2.4 seconds at which the other test finds the back button ready; earlier the
    // press would be ignored.
    Advance(3.5);
    // The back button continues to the next level here and does not go to the lobby.
    popup->AndroidBackButton();
    AdvanceFrames(3);
    EXPECT_FALSE(popup->isShow());
    rt::Handle<PopupGameStart> start = Loaded<PopupGameStart>();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isShow());
}

TEST_F(PopupLevelRewardTest, CoinAndCashEntriesAddToTheBalances) {
    rt::Handle<PopupLevelReward> popup = Open<PopupLevelReward>();
    ASSERT_TRUE(popup);
    const int coins = Common().coin(), cash = Common().cash();
    RewardListItems& entry = *popup->_rewardListItems.front();
    // Setting the entry is what pays: 1500 goes to the coins in this call, so setting the same
    // reward twice would pay it twice.
    entry.SetListItemType(Enum_RewardListItemType::Coin, 1500);
    EXPECT_EQ(entry.itemText->text(), "1,500");
    EXPECT_EQ(entry.myAnimator->GetCurrentState().name, "FX_RewardListItems_Coin");
    entry.SetListItemType(Enum_RewardListItemType::Cash, 4);
    EXPECT_EQ(entry.itemText->text(), "4");
    entry.SetListItemType(Enum_RewardListItemType::SpecialTask, 99);
    EXPECT_EQ(entry.myAnimator->GetCurrentState().name, "FX_RewardListItems_SpTask");
    // The value 7 stands for a kind without a case. It must be ignored, as must the amount of the
    // special task.
    entry.SetListItemType(static_cast<Enum_RewardListItemType>(7), 99);
    // Read after all four calls, so either 99 added by mistake would show as coins + 1599 or cash
    // + 103.
    EXPECT_EQ(Common().coin(), coins + 1500);
    EXPECT_EQ(Common().cash(), cash + 4);
}

}  // namespace
