/*
 * Tests the in-game interface against a GameState filled as for a level about to begin. The order
 * is StartLevel, Init, changes to the state, then Clear: Init shows the interface and subscribes
 * it to the state, later changes reach the labels through events, and Clear takes the
 * subscriptions and widgets away again. The settings panel needs SetEnable(true) as well before it
 * opens. Effects and panel animations are checked after simulated time has passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneFixture.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/scene/ClearCondition.h"
#include "puzzle/scene/UIClearConditions.h"
#include "puzzle/scene/UIIngameSetting.h"
#include "puzzle/scene/UIItems.h"
#include "puzzle/scene/UILevelMoves.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/Transform.h"
#include "runtime/ui/Text.h"
#include "userdata/PlayerPrefsManager.h"

namespace {

using namespace Brimlet;

class UIIngameTest : public brimtest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        rt::Transform* canvas = rt::GameObject::Find("Canvas")->transform();
        ui = rt::Handle<UIIngame>(engine().assets().Instantiate(UIIngame::kTemplate, canvas)->GetComponent<UIIngame>());
        // The level's state is in place before any Init, which fills the labels from it.
        StartLevel(Condition(1), 20);
    }
    /// The game state of a level being set up, as the scene leaves it before the interface.
    void StartLevel(const std::string& condition, int moves) {
        GameState& state = *GameState::Instance();
        state.leveldata.clear_rawcondition = condition;
        state.leveldata.gid = 1;
        // Parsed from the condition stored above. Each call makes the targets afresh, so it
        // belongs before Init, which binds the widgets to them.
        state.collectTargets = state.leveldata.GetCollectData();
        state.SetCurrentLevel(1);
        state.SetCurrentMove(moves);
    }
    GameState& State() { return *GameState::Instance(); }
    UILevelMoves& Moves() { return *ui->UILevelMoves; }
    UIIngameSetting& Setting() { return *ui->UIIngameSetting; }
    bool Warning() {
        rt::Animator* a = Moves().aniLackMoves.Get();
        // Both parts are needed: a disabled animator may still name the state it last played.
        return a->enabled() && a->GetCurrentState().name == UILevelMoves::kWarningState;
    }

    rt::Handle<UIIngame> ui;
};

// A 1366 x 768 laptop gives a window of 432 x 768: every label of the interface, the hidden ones
// included, is still at least 14 pixels high there.
TEST_F(UIIngameTest, EveryLabelIsAtLeastFourteenPixelsHighOnALaptopScreen) {
    SetScreen(432, 768);
    // The item bar is attached before Init so that its labels are measured along with the rest.
    AttachUIItems(*ui);
    ui->Init();
    AdvanceFrames(1);
    int labels = 0;
    // The true argument brings in inactive objects, so labels hidden at this moment are measured
    // too.
    for (const rt::Text* text : ui->gameObject()->GetComponentsInChildren<rt::Text>(true)) {
        // The height on screen is the font size times the vertical scale of all parents together:
        // size 28 at scale 0.5 gives 14 and just passes.
        const float pixels = static_cast<float>(text->fontSize) * text->transform()->lossyScale().y;
        EXPECT_GE(pixels, 14.0f) << text->gameObject()->name() << " under " << text->transform()->parent()->gameObject()->name();
        ++labels;
    }
    // Without this the test would pass with no label found at all.
    EXPECT_GT(labels, 0);
}

TEST_F(UIIngameTest, MovesAndClearTargetsFollowTheLevel) {
    EXPECT_FALSE(ui->gameObject()->activeSelf()) << "off until the first level";
    ui->Init();
    EXPECT_TRUE(ui->gameObject()->activeSelf());
    EXPECT_EQ(Moves().textMove->text(), "20");
    EXPECT_EQ(Moves().textLevel->text(), "1");
    const auto& widgets = ui->UIClearCondition->conditions();
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(State().collectTargets[0]->targetUI.Get(), widgets[0]->gameObject()) << "the collect effects fly there";
    EXPECT_EQ(widgets[1]->textCount->text(), "15");

    // From here on only the state is changed; the labels must follow through its events, without
    // another Init.
    State().SetCurrentMove(19);
    EXPECT_EQ(Moves().textMove->text(), "19");
    State().collectTargets[1]->setCurrentcount(3);
    EXPECT_EQ(widgets[1]->textCount->text(), "3");
    EXPECT_FALSE(widgets[1]->iconCheck->activeSelf());
    // Zero left swaps the count for the check mark, where 3 left kept the count.
    State().collectTargets[1]->setCurrentcount(0);
    EXPECT_TRUE(widgets[1]->iconCheck->activeSelf());
    EXPECT_FALSE(widgets[1]->textCount->gameObject()->activeSelf());

    State().SetCurrentRewardCoin(12);
    EXPECT_EQ(ui->UIClearCondition->rewardCount->text(), "12");
    ui->Clear();
    EXPECT_EQ(Moves().textMove->text(), "?");
    EXPECT_EQ(Moves().textLevel->text(), "?");
}

// The warning belongs to the moment five is reached: 6 is too early, 4 ends it, and a return to 5
// stays quiet until the next level is set up.
TEST_F(UIIngameTest, TheLowMovesWarningPlaysOnceALevelAtFive) {
    ui->Init();
    State().SetCurrentMove(6);
    EXPECT_FALSE(Warning());
    State().SetCurrentMove(5);
    EXPECT_TRUE(Warning());
    State().SetCurrentMove(4);
    EXPECT_FALSE(Warning());
    State().SetCurrentMove(5);
    EXPECT_FALSE(Warning()) << "extra moves back to five do not replay it";

    // The next level set up with five moves warns at once; a cleared level does not.
    ui->Clear();
    // Clear and a new set-up must forget that the warning has played, or this second level would
    // stay silent.
    StartLevel("BA:3", 5);
    ui->Init();
    State().SetCurrentMove(5);
    EXPECT_TRUE(Warning());
    ui->Clear();
    StartLevel("", 6);
    ui->Init();
    State().SetCurrentMove(5);
    EXPECT_FALSE(Warning());
}

TEST_F(UIIngameTest, RestartsLeaveOneSubscriptionAndOneWidgetPerTarget) {
    for (int i = 0; i < 10; ++i) {
        ui->Init();
        ui->Clear();
        // Cleared widgets leave the container only as a frame passes, so the children are counted
        // after one.
        AdvanceFrames(1);
        StartLevel(Condition(1), 20);
    }
    ui->Init();
    // A second Init without a Clear between must not add a second subscription; the single Clear
    // below has to leave MOVE_CHANGED without listeners.
    ui->UILevelMoves->Init();
    AdvanceFrames(1);
    EXPECT_EQ(ui->UIClearCondition->ConditionsContainer->childCount(), 2);
    ui->Clear();
    AdvanceFrames(1);
    EXPECT_FALSE(State().MOVE_CHANGED.HasListeners());
    EXPECT_FALSE(State().COMBO_CHANGED.HasListeners());
    EXPECT_FALSE(State().REWARDCOIN_CHANGED.HasListeners());
    // No level was set up since the last Init, so these are the very targets its widgets were
    // bound to.
    for (const auto& target : State().collectTargets) EXPECT_FALSE(target->VALUE_CHANGED.HasListeners());
    EXPECT_EQ(ui->UIClearCondition->ConditionsContainer->childCount(), 0);
}

TEST_F(UIIngameTest, TheOptionPanelOpensOnlyWhileEnabledAndStopsBoardTouches) {
    int opened = 0, closed = 0;
    State().OPTION_OPENED.Subscribe([&] { ++opened; });
    State().OPTION_CLOSED.Subscribe([&] { ++closed; });
    ui->Init();
    Setting().OnMainButton();
    EXPECT_FALSE(Setting().isOpened()) << "off until the first turn";

    ui->SetEnable(true);
    Setting().OnMainButton();
    EXPECT_TRUE(Setting().isOpened());
    EXPECT_EQ(opened, 1);
    // Lets the opening animation finish; the blocker's alpha and the scales have their final
    // values only then.
    Advance(1.0);
    EXPECT_FLOAT_EQ(Setting().blocker->color.a, UIIngameSetting::kBlockerAlpha);
    EXPECT_FLOAT_EQ(Setting().mainPanel->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(Setting().btnQuit->transform()->localScale().y, 1);

    Setting().OnBlockerButton();
    EXPECT_FALSE(Setting().isOpened());
    EXPECT_FALSE(Setting().mainPanel->activeSelf());
    EXPECT_EQ(closed, 1);
    Setting().OnBlockerButton();
    // Counting events, and not just reading isOpened, shows that the second press did not announce
    // another close.
    EXPECT_EQ(closed, 1) << "a closed panel's blocker does nothing";

    int quits = 0;
    UIIngame::forceToQuitGame = [&] { ++quits; };
    Setting().OnMainButton();
    Setting().OnQuitButton();
    // The hook is static and its lambda refers to a local counter, so it must be emptied before
    // the test ends.
    UIIngame::forceToQuitGame = nullptr;
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Setting().isOpened());
}

TEST_F(UIIngameTest, MusicAndSoundSwitchesAreStoredPerPlayer) {
    ui->Init();
    ui->SetEnable(true);
    Setting().OnBGMButton();
    // The default of -1 tells a switch that was never stored from one stored as off, which is 0.
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::BGM, -1), 0);
    EXPECT_TRUE(Setting().imageBGMOff->activeSelf());
    EXPECT_FALSE(Setting().imageBGMOn->activeSelf());
    Setting().OnBGMButton();
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::BGM, -1), 1);
    Setting().OnSFXButton();
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::SFX, -1), 0);
    EXPECT_TRUE(Setting().imageSFXOff->activeSelf());
    Setting().OnSFXButton();
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::SFX, -1), 1);
}

TEST_F(UIIngameTest, ItemModeCoversTheInterfaceAndTheItemBarGetsItsHooks) {
    int inits = 0, clears = 0, enables = 0;
    ui->UIItems.init = [&] { ++inits; };
    ui->UIItems.clear = [&] { ++clears; };
    // Adds for on and subtracts for off, so the final 1 also shows that item mode and Clear sent
    // no lone "off" to the bar.
    ui->UIItems.setEnable = [&](bool on) { enables += on ? 1 : -1; };
    ASSERT_TRUE(ui->UIItems.parent);
    ui->Init();
    ui->SetEnable(true);
    ui->SetEnableItemMode(true);
    EXPECT_TRUE(ui->ItemCover->activeSelf());
    ui->SetEnableItemMode(false);
    EXPECT_FALSE(ui->ItemCover->activeSelf());
    ui->Clear();
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(enables, 1);
}

TEST_F(UIIngameTest, TheLevelClearBannerRunsItsLengthThenContinues) {
    ui->Init();
    ui->SetBlocker(true);
    EXPECT_TRUE(ui->goBlackBG->activeSelf());
    bool done = false;
    ui->ShowLevelClearEffect([&] { done = true; });
    EXPECT_TRUE(ui->aniLevelClearEffect->gameObject()->activeSelf());
    // The two waits bracket the banner's length: not done at 1.9 seconds, done by 2.1.
    Advance(1.9);
    EXPECT_FALSE(done);
    Advance(0.2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(ui->aniLevelClearEffect->gameObject()->activeSelf());
    bool piggy = false;
    ui->ShowPiggyBank([&] { piggy = true; });
    // Checked with no time passing: here the piggy bank step calls its continuation before it
    // returns.
    EXPECT_TRUE(piggy);
}

}  // namespace
