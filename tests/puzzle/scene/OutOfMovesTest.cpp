// The out-of-moves offer: moves for jewels and the answer to a shortfall, the video once per
// level when the ad rules allow it, the booster recommendation on some failures, the retry board
// after both offers are declined, and the back key at every frame of every close closing the
// popup once with one report.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "puzzle/scene/BoosterItemSlot.h"
#include "puzzle/scene/GameRetryBoard.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "lobby/LobbyUIGoods.h"
#include "shop/PopupJewelShop.h"
#include "shop/PopupRecommendItem.h"
#include "shop/TopGoodsUI.h"
#include "LevelPopupFixture.h"
#include "ui/PopupCommon.h"
#include "userdata/LifeManager.h"
#include "userdata/TimerManager.h"

namespace {

using namespace Brimlet;
using Stage = PopupIngameOutOfMoves::Enum_Type;

// Each offer is opened through OpenOffer, which hooks its close callback to the counter, so a test
// can tell a popup that closed once from one that closed twice or never.
class OutOfMovesTest : public scenetest::LevelPopupFixture {
protected:
    void SetUp() override {
        LevelPopupFixture::SetUp();
        TimerManager::Instance();
        AdvanceFrames(1);
        // Five lives keep the last-life recommendation out of tests that don't set lives
        // themselves; with one life left, declining would bring the recommendation up before the
        // board.
        LifeManager::Instance()->StartTimer(5, 1200.0f);
    }
    rt::Handle<PopupIngameOutOfMoves> OpenOffer() {
        rt::Handle<PopupIngameOutOfMoves> popup = Open<PopupIngameOutOfMoves>();
        // The callback is given anew at each opening. A popup that failed to load is returned as
        // null, so callers that go on to use it assert first.
        if (popup) popup->Set([this] { ++closes; });
        return popup;
    }
    // Declines the jewels and, when offered, the video; the board is then up.
    void DeclineBoth(PopupIngameOutOfMoves& popup) {
        EXPECT_TRUE(Press(popup.btnClose));
        Advance(1.0);
        // The same close button declines both offers, so the stage decides whether a second press
        // is due. Once the level's video is used up, the first press already leads past it, and
        // another would land on a later stage.
        if (popup.enumType == Stage::CONTINUE_BY_AD) {
            EXPECT_TRUE(Press(popup.btnClose));
            Advance(1.0);
        }
    }

    // Opening an offer doesn't reset this; tests that loop either zero it per pass or expect the
    // total.
    int closes = 0;
};

TEST_F(OutOfMovesTest, JewelsBuyFiveMovesAndAShortfallShakesAndOpensTheJewelShopHalfASecondLater) {
    // Enough for one purchase at 100 but not for two: 150 - 100 leaves the 50 that makes the
    // second offer fall short.
    Jewels(150);
    rt::Handle<PopupIngameOutOfMoves> popup = OpenOffer();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->tfPrice->text(), "100");
    EXPECT_TRUE(Press(popup->btnBuyMovesWithJewel));
    // Called directly, since the handler itself has to ignore a repeat. Were it handled as a new
    // purchase, the 50 jewels left would add a NO_MORE_JEWEL, and the count of 1 at the end of the
    // test would be 2.
    popup->OnClickAddMoves();  // a second tap in the same moment
    // The back key normally declines the offer; during the close it must add neither a second
    // close nor a second MOVE_PURCHASED.
    popup->AndroidBackButton();
    Advance(1.0);
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 5);
    EXPECT_EQ(GameState::Instance()->RemainMove, 5);
    EXPECT_EQ(Jewels(), 50);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Count("JEWEL_CONSUMED"), 1u);
    EXPECT_EQ(Count("MOVE_PURCHASED"), 1u);

    // The next time the moves run out, 50 jewels are too few.
    GameState::Instance()->SetCurrentMove(0);
    popup = OpenOffer();
    rt::Transform* button = popup->btnBuyMovesWithJewel->transform();
    // Taken before the press, because the shake moves the button and the end of the test compares
    // against this exact position.
    const rt::Vec3 rest = button->localPosition();
    const size_t negative = Plays("kx_sfx_common_feedback_negative");
    EXPECT_TRUE(Press(popup->btnBuyMovesWithJewel));
    AdvanceFrames(2);
    EXPECT_NE(button->localPosition().x, rest.x) << "the buy button shakes";
    EXPECT_EQ(Plays("kx_sfx_common_feedback_negative"), negative + 1);
    // Together with the two frames above this is still short of the half second; the next 0.2 s
    // passes it.
    Advance(0.4);
    EXPECT_FALSE(Shown<PopupJewelShop>());
    Advance(0.2);
    EXPECT_TRUE(Shown<PopupJewelShop>());
    // The goods bar's jewel "+" would open the shop over itself: off until the shop closes.
    auto* counter = dynamic_cast<LobbyUIJewel*>(TopGoodsUI::Instance()->jewel.Get());
    ASSERT_TRUE(counter && counter->buttonPlus);
    EXPECT_FALSE(counter->buttonPlus->interactable());
    EXPECT_TRUE(Press(Loaded<PopupJewelShop>()->buttonCancel));
    Advance(1.0);
    EXPECT_TRUE(counter->buttonPlus->interactable());
    // Exact equality is meant: a shake that ended slightly off would shift the button further with
    // every shortfall.
    EXPECT_EQ(button->localPosition().x, rest.x) << "back in place";
    EXPECT_EQ(closes, 1) << "the offer stays open";
    EXPECT_EQ(popup->enumType, Stage::CONTINUE_BY_JEWEL);
    EXPECT_EQ(Jewels(), 50);
    EXPECT_EQ(Count("NO_MORE_JEWEL"), 1u);
}

TEST_F(OutOfMovesTest, ANegativePriceFromTheServerAddsNoJewels) {
    // Subtracting this price unchecked would turn 10 jewels into 110. The press must neither pay,
    // grant moves nor close the offer.
    GameConfig::option.MOVE_PLUS_5 = -100;
    Jewels(10);
    rt::Handle<PopupIngameOutOfMoves> popup = OpenOffer();
    EXPECT_TRUE(Press(popup->btnBuyMovesWithJewel));
    Advance(1.0);
    EXPECT_EQ(Jewels(), 10);
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 0);
    EXPECT_EQ(closes, 0);
}

TEST_F(OutOfMovesTest, TheVideoIsOfferedOncePerLevelAndAFailedOneGrantsNothing) {
    Jewels(0);
    rt::Handle<PopupIngameOutOfMoves> popup = OpenOffer();
    EXPECT_TRUE(Press(popup->btnClose));
    Advance(1.0);
    ASSERT_EQ(popup->enumType, Stage::CONTINUE_BY_AD) << "the video after the jewels were declined";
    EXPECT_TRUE(Press(popup->btnShowAd));
    ads.failedToDisplay.Raise(platform::AdKind::Rewarded, -3);
    // A reward arriving after the display failure belongs to an attempt that is already over, so
    // it must not pay the three moves.
    ads.rewardReceived.Raise(platform::AdKind::Rewarded, "late", 1);
    Advance(1.0);
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 0) << "no moves for a video that never showed";
    EXPECT_EQ(popup->enumType, Stage::CONTINUE_BY_AD);

    // The notice of the video that failed is closed first.
    ASSERT_TRUE(Shown<PopupCommon>());
    EXPECT_TRUE(Press(Loaded<PopupCommon>()->buttonOne));
    Advance(1.0);
    // The failed attempt doesn't count as the level's one video: the same offer can start another.
    EXPECT_TRUE(Press(popup->btnShowAd));
    ads.rewardReceived.Raise(platform::AdKind::Rewarded, "reward", 1);
    // The reward is raised twice for one video; the moves must end at 3, not 6, with a single
    // close.
    ads.rewardReceived.Raise(platform::AdKind::Rewarded, "reward", 1);
    Advance(1.0);
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 3);
    EXPECT_TRUE(GameState::Instance()->hasGotMoveFromAD);
    EXPECT_EQ(closes, 1);

    // Out of moves again in the same level: declining the jewels goes straight to the board.
    GameState::Instance()->SetCurrentMove(0);
    // hasGotMoveFromAD is still true from the video above, which is what makes the next decline
    // skip CONTINUE_BY_AD.
    popup = OpenOffer();
    EXPECT_TRUE(Press(popup->btnClose));
    Advance(1.0);
    EXPECT_EQ(popup->enumType, Stage::RETRY);
    EXPECT_TRUE(popup->retryPanel->activeSelf());
}

TEST_F(OutOfMovesTest, TheRecommendationComesOnTheThirdFailureOrTheLastLifeWithTheAllowedBoosterMostOwnedOr22) {
    struct Case {
        // failsBefore excludes the failure being played, so 2 means the third in a row. boosters
        // is a bit mask of what the level allows: 1 for 21, 2 for 22, 4 for 23. An expected 0
        // means no recommendation.
        const char* name;
        int failsBefore, lives, boosters;
        int owned21, owned22, owned23;
        int expected;
    };
    // Failures 3 and 6 recommend, 4 does not. With 5, 1, 9 owned and mask 1, the nine of 23 are
    // ignored and 21 wins. With 4, 1, 4 owned, 21 and 23 tie and the answer is 23. With nothing
    // allowed or owned it falls back to 22, even under mask 4, which excludes it.
    const std::vector<Case> cases = {
        {"first failure", 0, 5, 7, 0, 0, 0, 0},
        {"third in a row, none owned", 2, 5, 7, 0, 0, 0, 22},
        {"fourth in a row", 3, 5, 7, 5, 5, 5, 0},
        {"sixth in a row", 5, 5, 7, 0, 0, 0, 22},
        {"last life", 0, 1, 7, 0, 0, 0, 22},
        {"most owned wins", 2, 5, 7, 1, 2, 3, 23},
        {"a tie keeps the earlier", 2, 5, 7, 4, 1, 4, 23},
        {"the start booster 21", 2, 5, 7, 9, 1, 2, 21},
        {"a forbidden booster does not count", 2, 5, 1, 5, 1, 9, 21},
        {"22 stays the default where the level forbids it", 2, 5, 4, 0, 0, 0, 22},
        {"no booster allowed", 2, 5, 0, 3, 3, 3, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::Instance().statistics().LastLevelFailCountVolatile = c.failsBefore;
        LifeManager& lives = *LifeManager::Instance();
        // Lives carry over from case to case, so they are moved by the difference: after the
        // last-life case, going from 1 back to 5 is an increase of 4.
        const int change = c.lives - lives.currentLife();
        if (change > 0) lives.Increase(change);
        else lives.Decrease(-change);
        GameState::Instance()->leveldata.boosters = c.boosters;
        Owned(21, c.owned21);
        Owned(22, c.owned22);
        Owned(23, c.owned23);
        rt::Handle<PopupIngameOutOfMoves> popup = OpenOffer();
        EXPECT_EQ(popup->CheckRecommendBooster(), c.expected);
        // Skips the closing animation so that the next case opens the offer afresh.
        popup->HideImmediately();
        Advance(0.1);
    }
}

TEST_F(OutOfMovesTest, UsingTheRecommendedBoosterPreselectsItOnTheBoardAndClosingPreselectsNothing) {
    // Two earlier failures make this the third, and 22 is the only booster owned, so it is the one
    // recommended.
    UserData::Instance().statistics().LastLevelFailCountVolatile = 2;
    Owned(21, 0);
    Owned(22, 1);
    Owned(23, 0);
    Jewels(0);
    for (const bool use : {true, false}) {
        SCOPED_TRACE(use ? "use" : "close");
        rt::Handle<PopupIngameOutOfMoves> popup = OpenOffer();
        // Set after opening and before the decline: the video is ruled out when the jewels are
        // declined, not when the offer is shown.
        GameState::Instance()->hasGotMoveFromAD = true;  // no video: straight to the recommendation
        EXPECT_TRUE(Press(popup->btnClose));
        Advance(1.0);
        ASSERT_TRUE(Shown<PopupRecommendItem>());
        EXPECT_FALSE(popup->retryPanel->activeSelf()) << "the board waits for the recommendation";
        popup->AndroidBackButton();  // the offer under the recommendation takes no back key
        rt::Handle<PopupRecommendItem> recommend = Loaded<PopupRecommendItem>();
        EXPECT_TRUE(Press(use ? recommend->btnUse : recommend->btnClose));
        Advance(1.0);
        ASSERT_TRUE(popup->retryPanel->activeSelf());
        // 2 is the mask bit of booster 22; closing the recommendation leaves the board with no bit
        // set.
        EXPECT_EQ(popup->retryBoard->GetBoosterFlag(), use ? 2 : 0);
        EXPECT_TRUE(Press(popup->retryBoard->buttonRetry));
        Advance(1.0);
        // Retry hands the board's choice to the game state. The second pass also shows that an
        // empty choice replaces the 2 left by the first.
        EXPECT_EQ(GameState::Instance()->boosterFlag, use ? 2 : 0);
        EXPECT_EQ(Jewels(), 0) << "using an owned booster costs nothing";
    }
    EXPECT_EQ(closes, 2);
}

TEST_F(OutOfMovesTest, AfterBothOffersTheBoardDecidesAndTheBackKeyClosesOnceWithoutARetry) {
    struct Case {
        const char* name;
        // A pointer to member, because the board doesn't exist yet when the cases are listed; it
        // is applied to the open popup's board below.
        rt::Handle<rt::Button> GameRetryBoard::*button;  // none: the back key
        bool retry;
    };
    // The offer is kept between showings: each case answers a later showing of the same one.
    for (const Case& c : {Case{"retry", &GameRetryBoard::buttonRetry, true}, Case{"cancel", &GameRetryBoard::buttonCancel, false},
                          Case{"back key", nullptr, false}, Case{"cancel after the back key", &GameRetryBoard::buttonCancel, false},
                          Case{"retry after cancel", &GameRetryBoard::buttonRetry, true}}) {
        SCOPED_TRACE(c.name);
        closes = 0;
        analytics.events.clear();
        GameState::Instance()->isRetryRequested = false;
        GameState::Instance()->hasGotMoveFromAD = false;
        rt::Handle<PopupIngameOutOfMoves> popup = OpenOffer();
        popup->AndroidBackButton();  // declines the jewels
        // If this press counted as declining the video, the board would already be up and the next
        // back key would close it, failing the stage check.
        popup->AndroidBackButton();  // pressed again while it closes
        Advance(1.0);
        popup->AndroidBackButton();  // declines the video
        Advance(1.0);
        ASSERT_EQ(popup->enumType, Stage::RETRY);
        if (c.button) EXPECT_TRUE(Press((*popup->retryBoard).*c.button));
        else popup->AndroidBackButton();
        popup->AndroidBackButton();
        // A late Retry after the board was answered must change nothing; in the cancel and back
        // key cases it would otherwise set isRetryRequested.
        popup->retryBoard->OnClickRety();
        Advance(1.0);
        popup->AndroidBackButton();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(GameState::Instance()->isRetryRequested, c.retry);
        EXPECT_EQ(Count("MOVE_PURCHASED"), 2u) << "one per declined offer";
    }
}

TEST_F(OutOfMovesTest, TheBackKeyAtAnyFrameOfEveryCloseEndsThePopupOnceWithOneReport) {
    struct Road {
        const char* name;
        // Leaves the popup just as its final close begins, so the frame count that follows is
        // measured from the last press or reward.
        std::function<void(PopupIngameOutOfMoves&)> act;
        int moves;        // moves left at the end
        size_t reports;   // MOVE_PURCHASED
        size_t videos;    // rewarded videos shown
        bool retry;
    };
    // Expected reports follow the answers: a purchase gives one, each declined offer gives one,
    // and a watched video adds none, so the watched road has only the one from the declined
    // jewels.
    const std::vector<Road> roads = {
        {"bought", [this](PopupIngameOutOfMoves& p) {
             Jewels(100);
             EXPECT_TRUE(Press(p.btnBuyMovesWithJewel));
         }, 5, 1, 0, false},
        {"watched", [this](PopupIngameOutOfMoves& p) {
             EXPECT_TRUE(Press(p.btnClose));
             Advance(1.0);
             EXPECT_TRUE(Press(p.btnShowAd));
             ads.rewardReceived.Raise(platform::AdKind::Rewarded, "reward", 1);
         }, 3, 1, 1, false},
        {"declined both, retry", [this](PopupIngameOutOfMoves& p) {
             DeclineBoth(p);
             EXPECT_TRUE(Press(p.retryBoard->buttonRetry));
         }, 0, 2, 0, true},
        {"declined both, cancel", [this](PopupIngameOutOfMoves& p) {
             DeclineBoth(p);
             EXPECT_TRUE(Press(p.retryBoard->buttonCancel));
         }, 0, 2, 0, false},
    };
    // Every road watches again and again today.
    GameConfig::adConfig.optionAd[static_cast<size_t>(ADConfig::Enum_Reward::MOVE_PLUS_AT_FAIL) - 1].view_limit = ADConfig::kNoViewLimit;
    for (const Road& road : roads) {
        // Sixteen moments per road, frames 0, 3, up to 45: from the very frame of the last action
        // onwards, in steps of three.
        for (int frame = 0; frame < 48; frame += 3) {
            SCOPED_TRACE(std::string(road.name) + " back at frame " + std::to_string(frame));
            closes = 0;
            analytics.events.clear();
            ads.shows.clear();
            // Starts each run at zero so leftovers can't pay; the bought road gives itself exactly
            // the price.
            Jewels(0);
            GameState& state = *GameState::Instance();
            state.SetCurrentMove(0);
            state.hasGotMoveFromAD = false;
            state.isRetryRequested = false;
            rt::Handle<PopupIngameOutOfMoves> popup = OpenOffer();
            road.act(*popup);
            AdvanceFrames(frame);
            popup->AndroidBackButton();
            // Long enough for the close to finish, so a second close or report caused by the back
            // key would show in the counts below.
            Advance(1.2);
            EXPECT_EQ(closes, 1);
            EXPECT_FALSE(popup->isShow());
            EXPECT_EQ(state.CurrentMove(), road.moves);
            EXPECT_EQ(Count("MOVE_PURCHASED"), road.reports);
            EXPECT_EQ(ads.shows.size(), road.videos);
            EXPECT_EQ(state.isRetryRequested, road.retry);
        }
    }
}

}  // namespace
