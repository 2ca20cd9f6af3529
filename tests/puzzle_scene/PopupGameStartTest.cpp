/*
 * Opens the level-start popup with simulated taps and frames, then checks what it shows and what
 * it hands on: title, clear conditions, booster flag, play result and start-ad moves. User state
 * (level, owned boosters, lives, unlimited periods) is put in place first, because the popup's Set
 * takes its level and slots from it. One popup often serves several Set calls, so a test also
 * shows that nothing is left over from the level before. Results are read from the popup's own
 * widgets and from the GameState singleton, into which Set loads the level. Taps need simulated
 * time after them before a shop, a closing popup or a callback can be checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SceneFixture.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/scene/ADButtonInStart.h"
#include "puzzle/scene/BoosterItemSlot.h"
#include "runtime/animation/Animator.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "shop/PopupItemShop.h"
#include "shop/PopupLifeShop.h"
#include "runtime/PlayerPrefs.h"
#include "support/DevelopmentLog.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/SpecialTaskData.h"
#include "userdata/StatisticsData.h"

namespace {

using namespace Brimlet;

class PopupGameStartTest : public brimtest::SceneFixture {
protected:
    CommonData& Common() { return UserData::Instance().commonData(); }
    // A goal time of 0 ends the unlimited period of kinds 0 to 2. The rows of the flag test share
    // one user, so without this the 600 seconds given to slot 0 in one row would last into the
    // final row and turn its expected 2 into 3.
    static void ClearUnlimited() {
        for (int k = 0; k < 3; ++k) UserData::Instance().statistics().SetGoalTimeByServer(BoosterItemManager::GetKey(k), 0);
    }
    static std::string Title(PopupGameStart& p) { return p.tfTitle->text(); }
    /// A player's tap on a booster slot; the item shop it opens for a missing booster is closed
    /// by its X, as the player must before tapping the next slot.
    void TapSlot(BoosterItemSlot& slot) {
        if (!slot.btnItem->gameObject()->activeInHierarchy()) {
            slot.OnBtnItem();  // a slot the level does not allow hides its button: no tap reaches it
            return;
        }
        // The first wait lets a shop opened by this tap come in; the second, after its X, lets it
        // leave, so that the next tap reaches the slots again.
        EXPECT_TRUE(Press(slot.btnItem));
        Advance(1.0);
        // A shop closed earlier can still be loaded, so the handle alone does not tell that this
        // tap opened it; isShow does.
        rt::Handle<PopupItemShop> shop = Loaded<PopupItemShop>();
        if (shop && shop->isShow()) {
            EXPECT_TRUE(Press(shop->btnClose));
            Advance(1.0);
        }
    }
    /// The count texts of the shown condition places, in order.
    static std::vector<std::string> Shown(PopupGameStart& p) {
        // Hidden places are skipped, so the size of the result also proves that places used by an
        // earlier level were switched off: level 7, set after the four places of level 2, must
        // give exactly two texts.
        std::vector<std::string> shown;
        for (int j = 0; j < PopupGameStart::kConditionPlaces; ++j)
            if (p._listClearConditionContainer[j]->activeSelf()) shown.push_back(p._listClearConditionCounts[j]->text());
        return shown;
    }
};

// The expected counts come from SceneFixture::Condition: level 1 is "BA.C1:20-LC:15", hence "20"
// and "15". The levels are asked for in rising order (1, 2, 6, 7) because the tables do not go
// back.
TEST_F(PopupGameStartTest, TheTitleAndClearConditionsFollowTheLevelKind) {
    Common().level = 1;
    rt::Handle<PopupGameStart> popup = OpenStart(Enum_LevelType::Normal, nullptr);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Title(*popup), "Level 1");
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"20", "15"}));
    EXPECT_FALSE(popup->bonusObjects.front()->activeSelf());
    EXPECT_EQ(GameState::Instance()->leveldata.gid, 1);
    EXPECT_TRUE(popup->btnPlay->interactable());

    // Five targets on four places: the first four, and a note of the rest.
    Common().level = 2;
    popup->Set(Enum_LevelType::Normal, nullptr, -1, 0);
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"10", "5", "3", "4"}));
    // Compared with the constant rather than with true: where kDevelopmentLog is false, the check
    // demands that no such line was logged. The target left out is the fifth of level 2,
    // "BA.C3:2".
    EXPECT_EQ(Logged(problems(), "only the first 4 clear conditions"), brimtest::kDevelopmentLog);

    // Past MAX_LEVEL the title says so, and the level still loads.
    Common().level = 6;
    // The fixture puts MAX_LEVEL at 5 but ships normal levels up to 8, so level 6 is past the
    // maximum and still has data to load.
    popup->Set(Enum_LevelType::Normal, nullptr, -1, 0);
    EXPECT_EQ(Title(*popup), "Max Level");
    EXPECT_EQ(GameState::Instance()->leveldata.gid, 6);

    // The third argument names the special level, here 2; the player's normal level stays 6 and
    // must not be the one loaded.
    popup->Set(Enum_LevelType::Special, nullptr, 2, 0);
    EXPECT_EQ(GameState::Instance()->leveldata.level_type, Enum_LevelType::Special);
    EXPECT_EQ(GameState::Instance()->leveldata.gid, 2);
    EXPECT_TRUE(popup->bonusObjects.front()->activeSelf());
    // The normal level is still past MAX_LEVEL here, so this fails if the title of a special level
    // were chosen by the normal level's number.
    EXPECT_NE(Title(*popup), "Max Level");

    // No special level open: the player's normal level, as a normal level.
    Common().level = 7;
    popup->Set(Enum_LevelType::Special, nullptr, -1, 0);
    EXPECT_EQ(GameState::Instance()->leveldata.level_type, Enum_LevelType::Normal);
    EXPECT_EQ(GameState::Instance()->leveldata.gid, 7);
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"10", "2"}));
}

TEST_F(PopupGameStartTest, ALevelTheTablesLackLogsAndCannotBePlayed) {
    // The tables keep a window of levels from the last one asked for.
    Common().level = 6;
    // Asking for level 6 first is what puts level 3 out of reach; the shipped table itself does
    // hold level 3.
    rt::Handle<PopupGameStart> popup = OpenStart(Enum_LevelType::Normal, nullptr);
    ASSERT_TRUE(popup);
    Common().level = 3;
    // A failed load shows in three places: the log line, the level data left at 6, and the Play
    // button switched off.
    popup->Set(Enum_LevelType::Normal, nullptr, -1, 0);
    EXPECT_TRUE(Logged(problems(), "Level load failed"));
    EXPECT_EQ(GameState::Instance()->leveldata.gid, 6) << "the popup keeps what it showed";
    EXPECT_FALSE(popup->btnPlay->interactable()) << "Play would start the level before";
}

// Slot k adds the bit 1 << k to the flag, so slots 0 and 2 give 1 + 4 = 5 and all three give 7.
// The fixture's table marks the allowed boosters with the same bits.
TEST_F(PopupGameStartTest, TheBoosterFlagCountsEverySelectedSlot) {
    struct Case {
        const char* name;
        int level;               // 1 allows every slot, 2 slots 0 and 2, 3 none
        int owned[3];
        int unlimitedSlot;       // -1: none
        int taps[3];             // taps on each slot
        int expected;
    };
    // In order of level: the tables serve no level before the last one asked for.
    const Case cases[] = {
        {"nothing chosen", 1, {1, 1, 1}, -1, {0, 0, 0}, 0},
        {"all three", 1, {1, 1, 1}, -1, {1, 1, 1}, 7},
        {"a second tap unselects", 1, {1, 1, 1}, -1, {2, 1, 2}, 2},
        {"none owned cannot be chosen", 1, {0, 2, 0}, -1, {1, 1, 1}, 2},
        {"unlimited and allowed is chosen and stays", 1, {0, 0, 0}, 0, {1, 0, 0}, 1},
        {"a slot the level does not allow stays off", 2, {1, 1, 1}, -1, {1, 1, 1}, 5},
        {"unlimited where the level does not allow the slot is still sent", 3, {0, 0, 0}, 1, {0, 0, 0}, 2},
    };
    // Runs before the popup opens, since the slots wait for the manager's set-up before they can
    // show an unlimited booster as chosen.
    StartBoosterTimers();
    Common().level = 1;
    rt::Handle<PopupGameStart> popup = OpenStart(Enum_LevelType::Normal, nullptr);
    ASSERT_TRUE(popup);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts, periods and level are replaced for each row before Set, so a row depends only on
        // its own numbers and on the rising order of levels.
        SetBoosters(c.owned[0], c.owned[1], c.owned[2]);
        ClearUnlimited();
        if (c.unlimitedSlot >= 0) BoosterItemManager::AddUnlimitedTime(c.unlimitedSlot, 600);
        Common().level = c.level;
        // Set must also drop the choices of the row before. After "all three" has left 7, taps of
        // 2, 1 and 2 would give 5 if the choices were kept; starting from none they give the
        // expected 2.
        popup->Set(Enum_LevelType::Normal, nullptr, -1, 0);
        Advance(0.2);  // the slots' unlimited check
        // A tap on an allowed slot with nothing owned opens the item shop, which TapSlot closes
        // unbought. With {0, 2, 0} owned, slots 0 and 2 go that way and only slot 1 adds its bit.
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < c.taps[k]; ++i) TapSlot(*popup->goBoosterIcon[k]);
        Advance(0.2);
        EXPECT_EQ(popup->GetBoosterFlag(), c.expected);
    }
}

TEST_F(PopupGameStartTest, AChosenBoosterSpentElsewhereStillCountsAndAnEndedPeriodUnselects) {
    StartBoosterTimers();
    SetBoosters(1, 0, 0);
    // One second outlives the 0.2 second wait before the first check and is over by the end of the
    // later 1.5 second wait.
    BoosterItemManager::AddUnlimitedTime(2, 1);
    Common().level = 1;
    rt::Handle<PopupGameStart> popup = OpenStart(Enum_LevelType::Normal, nullptr);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Press(popup->goBoosterIcon[0]->btnItem));
    // The count drops to zero after slot 0 was chosen. The flag must keep bit 0, so the choice is
    // remembered and not worked out again from the count.
    SetBoosters(0, 0, 0);
    Advance(0.2);
    // Bit 0 comes from the tap; bit 2 comes from the unlimited period alone, as slot 2 has not
    // been tapped yet.
    EXPECT_EQ(popup->GetBoosterFlag(), 1 | 4);
    EXPECT_TRUE(Press(popup->goBoosterIcon[2]->btnItem));
    EXPECT_EQ(popup->GetBoosterFlag(), 1 | 4) << "an unlimited booster cannot be unselected";
    Advance(1.5);
    EXPECT_EQ(popup->GetBoosterFlag(), 1) << "the period has ended";
}

// Level 2 allows the bits 1 and 4, so slot 0 is the open slot and slot 1 the locked one.
TEST_F(PopupGameStartTest, SlotsShowTheirLookByPermissionAndCount) {
    SetBoosters(3, 0, 2);
    Common().level = 2;  // slots 0 and 2
    rt::Handle<PopupGameStart> popup = OpenStart(Enum_LevelType::Normal, nullptr);
    ASSERT_TRUE(popup);
    BoosterItemSlot& owned = *popup->goBoosterIcon[0];
    BoosterItemSlot& locked = *popup->goBoosterIcon[1];
    EXPECT_TRUE(owned.tfItemCount->gameObject()->activeSelf());
    EXPECT_EQ(owned.tfItemCount->text(), "3");
    EXPECT_FALSE(owned.goAddIcon->activeSelf());
    // The index follows the slot: entry 0 is on for slot 0, while entry 1 stays off in the locked
    // slot 1.
    EXPECT_TRUE(owned.arrItemPack[0]->activeSelf());
    EXPECT_TRUE(locked.goLocked->activeSelf());
    EXPECT_FALSE(locked.btnItem->gameObject()->activeSelf());
    EXPECT_FALSE(locked.arrItemPack[1]->activeSelf());
    // Choosing a slot swaps its count for the selected marks, so the count label that was on above
    // must now be off.
    EXPECT_TRUE(Press(owned.btnItem));
    EXPECT_TRUE(owned.goSelected->activeSelf());
    EXPECT_TRUE(owned.goSelectedIcon->activeSelf());
    EXPECT_FALSE(owned.tfItemCount->gameObject()->activeSelf());
    // A locked slot answers through its own unlock button. The guide it shows goes away without
    // another tap, within the two seconds waited here.
    EXPECT_TRUE(Press(locked.buttonUnlock));
    EXPECT_TRUE(locked.aniUnlockGuide->gameObject()->activeSelf());
    Advance(2.0);
    EXPECT_FALSE(locked.aniUnlockGuide->gameObject()->activeSelf());
}

TEST_F(PopupGameStartTest, ABoosterBoughtFromItsSlotIsSelectedAtOnce) {
    SetBoosters(0, 0, 0);
    // The jewels pay for the purchase further down; the boosters start at zero so that the tap
    // opens the shop instead of choosing the slot.
    Common().Set(E_Goods::JEWEL, 1000);
    Common().level = 1;
    rt::Handle<PopupGameStart> popup = OpenStart(Enum_LevelType::Normal, nullptr);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Press(popup->goBoosterIcon[1]->btnItem));
    Advance(1.0);
    rt::Handle<PopupItemShop> shop = Loaded<PopupItemShop>();
    ASSERT_TRUE(shop && shop->isShow());
    // The shop is given an item id and not a slot number: kinds 0 to 2 are items 21 to 23, so slot
    // 1 asks for 22.
    EXPECT_EQ(shop->targetIdx, 22);
    EXPECT_TRUE(Press(shop->btnBuy));
    Advance(1.0);
    // Bit 1 is set without a second tap on the slot. As none were owned before, the label must
    // show just the purchased amount.
    EXPECT_EQ(popup->GetBoosterFlag(), 2);
    EXPECT_EQ(popup->goBoosterIcon[1]->tfItemCount->text(), std::to_string(GameConfig::option.PURCHASED_BOOSTER_COUNT));
    EXPECT_TRUE(popup->goBoosterIcon[1]->psPurchased->gameObject()->activeSelf());

    // A cancelled purchase leaves the slot as it was.
    EXPECT_TRUE(Press(popup->goBoosterIcon[0]->btnItem));
    Advance(1.0);
    EXPECT_TRUE(Press(Loaded<PopupItemShop>()->btnClose));
    Advance(1.0);
    // Still 2: closing the shop neither chooses slot 0 nor drops the booster already chosen in
    // slot 1.
    EXPECT_EQ(popup->GetBoosterFlag(), 2);
}

TEST_F(PopupGameStartTest, PlayWithALifeSendsTheFlagAndWithoutOneOpensTheLifeShop) {
    SetLives(5);
    SetBoosters(1, 1, 1);
    Common().level = 1;
    // An optional keeps "the callback has not run" apart from "it ran with false", which a plain
    // bool could not.
    std::optional<bool> result;
    rt::Handle<PopupGameStart> popup = OpenStart(Enum_LevelType::Normal, [&](bool play) { result = play; });
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Press(popup->goBoosterIcon[0]->btnItem));
    EXPECT_TRUE(Press(popup->goBoosterIcon[2]->btnItem));
    EXPECT_TRUE(Press(popup->btnPlay));
    // Checked before any wait: Play goes off with the first press, so a second press during the
    // closing finds it off.
    EXPECT_FALSE(popup->btnPlay->interactable());
    Advance(1.0);
    EXPECT_EQ(result, std::optional<bool>(true));
    // Slots 0 and 2 were chosen, 1 + 4 = 5. The flag reaches the game through GameState, not
    // through the callback.
    EXPECT_EQ(GameState::Instance()->boosterFlag, 5);
    EXPECT_FALSE(PopupManager::Instance()->IsShow<PopupLifeShop>());

    SetLives(0);
    result.reset();
    popup = OpenStart(Enum_LevelType::Normal, [&](bool play) { result = play; });
    EXPECT_TRUE(Press(popup->btnPlay));
    Advance(1.0);
    EXPECT_EQ(result, std::optional<bool>(false));
    EXPECT_TRUE(PopupManager::Instance()->IsShow<PopupLifeShop>());
    // The life shop is removed at once so that it does not stay over the popup opened next.
    PopupManager::Instance()->HideImmediately<PopupLifeShop>();

    result.reset();
    popup = OpenStart(Enum_LevelType::Normal, [&](bool play) { result = play; });
    EXPECT_TRUE(Press(popup->btnClose));
    Advance(1.0);
    EXPECT_EQ(result, std::optional<bool>(false));

    // Without a callback and outside the lobby nothing follows the close.
    SetLives(5);
    popup = OpenStart(Enum_LevelType::Normal, nullptr);
    EXPECT_TRUE(Press(popup->btnPlay));
    Advance(1.0);
    EXPECT_TRUE(popup->IsHide());
}

TEST_F(PopupGameStartTest, TheStartAdButtonHidesWithoutTheAdAndDropsAPendingReward) {
    Common().level = 1;
    // Moves left pending from earlier. With no ad on offer, showing the popup must clear them.
    GameState::Instance()->extraMove = true;
    rt::Handle<PopupGameStart> popup = OpenStart(Enum_LevelType::Normal, nullptr);
    ASSERT_TRUE(popup);
    ADButtonInStart* ad = popup->transform()->Find("Board/ADButton")->gameObject()->GetComponent<ADButtonInStart>();
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->_buttonAdMove->gameObject()->activeSelf());
    EXPECT_FALSE(ad->_goCheckAdMove->activeSelf());
    EXPECT_FALSE(GameState::Instance()->extraMove);

    // Calls the reward handler directly, in place of an ad that was watched to its end.
    ad->OnWatchAd();
    EXPECT_TRUE(GameState::Instance()->extraMove);
    EXPECT_TRUE(ad->_goCheckAdMove->activeSelf());
    EXPECT_FALSE(ad->_buttonAdMove->gameObject()->activeSelf());
}

TEST_F(PopupGameStartTest, TheStartAdButtonOffersTheMovesWhenTheRulesAllowIt) {
    // The built-in rules offer the start moves from level 16 on the third day.
    GameConfig::adConfig.SetDefaultValue();
    GameConfig::adConfig.SetCountryCode("KR");
    // Puts the first launch 3 back, in the unit GetNowFrom1970_1_1 counts in, to meet the day part
    // of the rule.
    rt::PlayerPrefs::SetInt(PlayerPrefsManager::FIRST_LAUNCH_TIME, StatisticsData::GetNowFrom1970_1_1() - 3);
    // Level 16 meets the level part of the rule although the fixture's normal table ends at 8; the
    // checks below look at the ad button and the pending moves, not at the level.
    Common().level = 16;
    GameState::Instance()->extraMove = false;
    // Checks the rule by itself first, so that a failure further down points to the button and not
    // to the configuration.
    ASSERT_TRUE(GameConfig::adConfig.IsAvailableReward(ADConfig::Enum_Reward::MOVE_PLUS_AT_START));
    rt::Handle<PopupGameStart> popup = OpenStart(Enum_LevelType::Normal, nullptr);
    ASSERT_TRUE(popup);
    ADButtonInStart* ad = popup->transform()->Find("Board/ADButton")->gameObject()->GetComponent<ADButtonInStart>();
    EXPECT_TRUE(ad->_buttonAdMove->gameObject()->activeSelf());
    EXPECT_FALSE(ad->_goCheckAdMove->activeSelf());
    EXPECT_TRUE(Press(ad->_buttonAdMove));  // no ad network in this run: nothing is granted
    EXPECT_FALSE(GameState::Instance()->extraMove);
    ad->OnWatchAd();
    EXPECT_TRUE(Press(popup->btnClose));
    Advance(1.0);

    // The next showing keeps the pending moves and shows them as won.
    popup = OpenStart(Enum_LevelType::Normal, nullptr);
    EXPECT_TRUE(GameState::Instance()->extraMove);
    // The pointer was found before the popup closed; reading it again relies on the next showing
    // using the same popup object.
    EXPECT_FALSE(ad->_buttonAdMove->gameObject()->activeSelf());
    EXPECT_TRUE(ad->_goCheckAdMove->activeSelf());
    // The configuration is global, so the default is put back for the tests that run afterwards.
    GameConfig::adConfig = ADConfig{};
}

// An entry reads kind, optional colour, then count. A colour becomes a suffix of the icon name:
// "BA.C2:20" gives "NORMAL_2" and "BA:20" plain "NORMAL". A kind without an icon gives an empty
// name.
TEST_F(PopupGameStartTest, EveryTargetKindNamesAnIconOrNone) {
    struct Case {
        const char* entry;
        const char* icon;
    };
    const Case cases[] = {
        {"BA.C2:20", "NORMAL_2"}, {"BA:20", "NORMAL"}, {"BB:1", "PLANE"}, {"BC:1", "HORIZONTAL"}, {"LC:15", "ICE"},
        {"MA:3", "HIDDEN_OBJECT"}, {"BZ:1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        CollectData data;
        data.ParseData(c.entry);
        EXPECT_EQ(data.GetIconName(), c.icon);
    }
}

}  // namespace
