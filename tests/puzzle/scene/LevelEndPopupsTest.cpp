// The quit question and the fail popup's retry board: what they show of the level, one answer
// per showing whatever else is pressed after it, the game state they leave for the scene, a
// booster bought from the board, and the interstitial before the board ends when one is due.
#include <gtest/gtest.h>

#include <vector>

#include "LevelPopupFixture.h"
#include "puzzle/scene/BoosterItemSlot.h"
#include "puzzle/scene/GameRetryBoard.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shop/PopupItemShop.h"
#include "ui/PopupCommon.h"

namespace {

using namespace Brimlet;

class LevelEndPopupsTest : public scenetest::LevelPopupFixture {
protected:
    // A fail popup open with its close counted.
    rt::Handle<PopupGameFail> OpenFail() {
        // The close callback is set after the popup has opened. It adds to a member, so the count
        // runs on over several showings until a test resets it.
        rt::Handle<PopupGameFail> fail = Open<PopupGameFail>();
        if (fail) fail->Set([this] { ++closes; });
        return fail;
    }
    // Interstitials due now: the third level start of the run, an ad ready.
    void InterstitialDue() {
        GameState::Instance()->playCountInSession = 3;
        ads.interstitialReady = true;
    }
    // Inactive children are left out, and the rest keep the container's order, so index 0 is the
    // first target's widget.
    static std::vector<ClearCondition*> Widgets(rt::Transform* container) {
        std::vector<ClearCondition*> out;
        for (rt::Transform* child : container->children())
            if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->GetComponent<ClearCondition>());
        return out;
    }

    int closes = 0;
};

TEST_F(LevelEndPopupsTest, TheQuitQuestionTakesOneAnswerAtEachShowing) {
    struct Case {
        const char* name;
        // A pointer to member lets the table name a button before any popup exists; it is applied
        // to the popup once that is open.
        rt::Handle<rt::Button> PopupGameQuit::*button;  // none: the back key
        bool quits;
    };
    // The question is kept between showings: each case answers a later showing of the same one.
    for (const Case& c : {Case{"quit", &PopupGameQuit::btnQuit, true}, Case{"resume", &PopupGameQuit::btnResume, false},
                          Case{"close", &PopupGameQuit::btnClose, false}, Case{"back key", nullptr, false},
                          Case{"quit again", &PopupGameQuit::btnQuit, true}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, since a true left by "quit" would otherwise fail "resume" or hide
        // a "quit again" that does nothing.
        GameState::Instance()->isQuitRequested = false;
        const rt::Handle<PopupGameQuit> quit = Open<PopupGameQuit>();
        ASSERT_TRUE(quit);
        int hidden = 0;
        // Set again at each showing, because it refers to a counter local to this pass.
        quit->delegateOnHide = [&] { ++hidden; };
        if (c.button) EXPECT_TRUE(Press((*quit).*c.button));
        else quit->AndroidBackButton();
        // Two more answers at once, before any frame passes. The handlers are called directly, so
        // what is tested is their own guard and not whether a tap still reaches the button. After
        // "resume", for instance, the late OnBtnQuit() must not turn the flag to true.
        quit->AndroidBackButton();
        quit->OnBtnQuit();
        Advance(1.0);
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(GameState::Instance()->isQuitRequested, c.quits);
    }
}

TEST_F(LevelEndPopupsTest, TheQuitQuestionShowsWhatIsLeftAtTheQuitWithTicksAndTheBonusLook) {
    GameState& state = *GameState::Instance();
    // The level asks for 20 and 10. Setting 7 and 0 tells the remaining count from the original
    // one and gives one open and one finished target.
    state.collectTargets[0]->setCurrentcount(7);
    state.collectTargets[1]->setCurrentcount(0);
    rt::Handle<PopupGameQuit> quit = Open<PopupGameQuit>();
    std::vector<ClearCondition*> widgets = Widgets(quit->ConditionsContainer.Get());
    // Stops the test here on a wrong count, as the lines below index both widgets.
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[0]->textCount->text(), "7");
    EXPECT_FALSE(widgets[0]->iconCheck->activeSelf());
    EXPECT_TRUE(widgets[1]->iconCheck->activeSelf()) << "a done target shows its tick";
    EXPECT_EQ(quit->popupImage->sprite, quit->normalBG);
    EXPECT_TRUE(Press(quit->btnResume));
    Advance(1.0);

    // Shown again for a special level with one target left: the old widgets are gone.
    state.leveldata.level_type = Enum_LevelType::Special;
    state.collectTargets.pop_back();
    quit = Open<PopupGameQuit>();
    AdvanceFrames(1);
    // Two widgets left from the first showing would make this 3.
    EXPECT_EQ(Widgets(quit->ConditionsContainer.Get()).size(), 1u);
    EXPECT_EQ(quit->popupImage->sprite, quit->bonusBG);
}

TEST_F(LevelEndPopupsTest, TheBoardShowsTheLevelTitleConditionsAndAllowedBoosters) {
    struct Case {
        const char* name;
        Enum_LevelType type;
        int gid, maxLevel;
        const char* condition;
        // One bit for each slot: 5 is 101 and allows slots 0 and 2, 7 allows all three, 0 none.
        int boosters;
        // Not always the number of targets: the row with five targets expects four places to show.
        size_t conditionsShown;
        bool bonus;
    };
    const std::vector<Case> cases = {
        {"normal", Enum_LevelType::Normal, 30, 200, "BA.C1:20-BA.C2:10", 5, 2, false},
        {"past the last level", Enum_LevelType::Normal, 201, 200, "BA.C1:20", 7, 1, false},
        {"special, five targets", Enum_LevelType::Special, 4, 200, "BA.C1:1-BA.C2:2-BA.C3:3-BA.C4:4-BA.C5:5", 0, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState& state = *GameState::Instance();
        state.leveldata.level_type = c.type;
        state.leveldata.gid = c.gid;
        state.leveldata.clear_rawcondition = c.condition;
        state.leveldata.boosters = c.boosters;
        GameConfig::option.MAX_LEVEL = c.maxLevel;
        const rt::Handle<PopupGameFail> fail = OpenFail();
        GameRetryBoard& board = *fail->retryBoard;
        // The title depends on the type first and on the level second: 30 of 200 shows its number,
        // 201 of 200 shows "Max Level", and a special level shows the bonus title whatever its
        // gid.
        if (c.type == Enum_LevelType::Normal && c.gid <= c.maxLevel)
            EXPECT_EQ(board.txtTitle->text(), LocalString("200000") + " 30");
        else if (c.type == Enum_LevelType::Normal)
            EXPECT_EQ(board.txtTitle->text(), "Max Level");
        else
            EXPECT_EQ(board.txtTitle->text(), LocalString("Bonus Level"));
        EXPECT_EQ(board.bonusObjects.front()->activeSelf(), c.bonus);
        size_t shown = 0;
        // Adds each place's active flag as 0 or 1, which counts the places in use.
        for (const auto& place : board._listClearConditionContainer) shown += place->activeSelf();
        EXPECT_EQ(shown, c.conditionsShown);
        EXPECT_EQ(board._listClearConditionCounts[0]->text(), c.type == Enum_LevelType::Special ? "1" : "20");
        // The shift binds tighter than the &, so this reads bit k: for 5 and slot 1, 5 >> 1 is 2,
        // and 2 & 1 is 0, a slot not in use.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(board.goBoosterIcon[k]->isUsed(), (c.boosters >> k & 1) != 0) << "slot " << k;
        EXPECT_TRUE(board.goOneButton->activeSelf());
        EXPECT_FALSE(board.goTwoButton->activeSelf());
        fail->AndroidBackButton();
        Advance(1.0);
    }
    // The option is global and outlives the test, so it is set back.
    GameConfig::option.MAX_LEVEL = 200;
}

TEST_F(LevelEndPopupsTest, RetryAndCancelEachEndTheBoardOnceAndLeaveTheDecisionInTheGameState) {
    GameState& state = *GameState::Instance();
    // Slots 0 and 2 stand for items 21 and 23. Both are in stock, so a tap on them selects the
    // booster; with none in stock it would open the shop.
    Owned(21, 2);
    Owned(23, 1);
    enum class Answer { Retry, Cancel, BackKey };
    struct Case {
        const char* name;
        std::vector<int> tapSlots;
        Answer answer;
        bool retry;
        // The flag expected afterwards. Retry writes the selected slots, 0 and 2 giving 1 + 4 = 5;
        // the other answers leave the 6 set before the showing, even with slot 0 tapped.
        int flag;
    };
    // The popup is kept between showings: each case answers a later showing of the same one.
    const std::vector<Case> cases = {
        {"retry without boosters", {}, Answer::Retry, true, 0},
        {"retry with two boosters", {0, 2}, Answer::Retry, true, 5},
        {"cancel", {0}, Answer::Cancel, false, 6},
        {"back key", {}, Answer::BackKey, false, 6},
        {"cancel after the back key", {}, Answer::Cancel, false, 6},
        {"retry after cancel", {}, Answer::Retry, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closes = 0;
        state.isRetryRequested = false;
        // 6 differs from both results of a retry, 0 and 5, so a kept flag cannot be taken for a
        // replaced one.
        state.boosterFlag = 6;  // the previous attempt's boosters
        state.extraMove = true;  // a pending two-move reward of the start popup
        const rt::Handle<PopupGameFail> fail = OpenFail();
        ASSERT_TRUE(fail && fail->retryBoard);
        EXPECT_FALSE(state.extraMove) << "dropped when the board opens";
        for (int slot : c.tapSlots) EXPECT_TRUE(Press(fail->retryBoard->goBoosterIcon[slot]->btnItem));
        if (c.answer == Answer::BackKey) fail->AndroidBackButton();
        else EXPECT_TRUE(Press(c.answer == Answer::Retry ? fail->retryBoard->buttonRetry : fail->retryBoard->buttonCancel));
        // All three other ways out follow at once, before the popup has had time to close. The
        // first answer must stand: one close, and neither the retry request nor the flag changed
        // by the later calls.
        fail->AndroidBackButton();
        fail->retryBoard->OnClickRety();
        fail->retryBoard->OnClickCancel();
        Advance(1.0);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(state.isRetryRequested, c.retry);
        EXPECT_EQ(state.boosterFlag, c.flag) << "Retry replaces the flag, even with none";
    }
}

TEST_F(LevelEndPopupsTest, ABoosterBoughtFromTheBoardIsSelectedAndTheBoardHidesWhileTheShopIsOpen) {
    // With none in stock, the tap on slot 1 leads to the shop instead of selecting.
    Owned(22, 0);
    Jewels(1000);
    const rt::Handle<PopupGameFail> fail = OpenFail();
    GameRetryBoard& board = *fail->retryBoard;
    EXPECT_EQ(board.canvasGroup()->alpha, 1.0f) << "opened";
    EXPECT_TRUE(Press(board.goBoosterIcon[1]->btnItem));
    Advance(1.0);
    const rt::Handle<PopupItemShop> shop = Loaded<PopupItemShop>();
    ASSERT_TRUE(shop && shop->isShow());
    EXPECT_EQ(shop->targetIdx, 22);
    // The board is made invisible through its canvas group and not closed, so its slots and
    // selection are still there when the shop goes.
    EXPECT_EQ(board.canvasGroup()->alpha, 0.0f);
    EXPECT_TRUE(Press(shop->btnBuy));
    Advance(1.0);
    EXPECT_EQ(board.canvasGroup()->alpha, 1.0f);
    EXPECT_EQ(Jewels(), 1000 - GameConfig::option.BOOSTER_2_PRICE);
    EXPECT_TRUE(board.goBoosterIcon[1]->isSelected());
    // Slot 1 is bit 1, so the selection alone gives 2.
    EXPECT_EQ(board.GetBoosterFlag(), 2);

    // A closed shop buys nothing and leaves the slots as they were.
    Owned(23, 0);
    EXPECT_TRUE(Press(board.goBoosterIcon[2]->btnItem));
    Advance(1.0);
    EXPECT_TRUE(Press(Loaded<PopupItemShop>()->btnClose));
    Advance(1.0);
    // Slot 2 would have added 4 and made this 6; the flag still holds just the booster bought
    // before.
    EXPECT_EQ(board.GetBoosterFlag(), 2);
    EXPECT_EQ(board.canvasGroup()->alpha, 1.0f);
}

TEST_F(LevelEndPopupsTest, ADueInterstitialPlaysBeforeTheBoardEndsButNotForTheBackKey) {
    // Stays in force for all three showings below, so the back key at the end is tried with an ad
    // due as well.
    InterstitialDue();
    rt::Handle<PopupGameFail> fail = OpenFail();
    EXPECT_TRUE(Press(fail->retryBoard->buttonCancel));
    Advance(1.0);
    EXPECT_EQ(ads.shows, std::vector<platform::AdKind>{platform::AdKind::Interstitial});
    EXPECT_EQ(closes, 0) << "waits for the ad";
    // The back key during the ad must not end the board on its own: together with the ad's end the
    // count is 1, not 2.
    fail->AndroidBackButton();
    ads.hidden.Raise(platform::AdKind::Interstitial);
    Advance(1.0);
    EXPECT_EQ(closes, 1);

    // An ad that fails to display lets the board end all the same.
    fail = OpenFail();
    EXPECT_TRUE(Press(fail->retryBoard->buttonRetry));
    // Raised right after the press, with no time passing, so the board must already be listening
    // for the ad's outcome.
    ads.failedToDisplay.Raise(platform::AdKind::Interstitial, -3);
    Advance(1.0);
    EXPECT_EQ(closes, 2);

    fail = OpenFail();
    fail->AndroidBackButton();
    Advance(1.0);
    EXPECT_EQ(closes, 3);
    // Two shows, from cancel and retry; the one that failed to display counts as well.
    EXPECT_EQ(ads.shows.size(), 2u) << "no ad for the back key";
}

}  // namespace
