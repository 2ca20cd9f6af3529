// The game's analytics events: one operation per event, named like it, that gathers the event's
// parameters in their fixed order from its arguments and the player's data and logs it through
// the analytics wrapper. Also the shared parameter values and the launch funnel, which is logged
// only during the session of the first launch.
//
// Kept in this header: the player's data below includes it, and a library of its own would tie
// the two in a circle.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/Utils.h"
#include "platform/Analytics.h"
#include "runtime/Time.h"
#include "services/AnalyticsSdkManager.h"
#include "runtime/Engine.h"
#include "runtime/Scene.h"
#include "runtime/SceneManager.h"
#include "userdata/ClampToInt.h"
#include "userdata/LifeManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/TaskData.h"
#include "userdata/UserData.h"

namespace Brimlet {

// Builds each event in one shared static list: Begin empties it, the Add calls append name and
// value as text, and Log hands it to the wrapper. Tail helpers append parameter groups that
// several events share, and they belong between Begin and Log. Because the list is shared, one
// event must be finished before the next begins, and nothing called while filling it may log an
// event itself. Player values are read at the moment of the call, so whether an event shows the
// state before or after a change depends on where the caller logs it.
class AppEventManager {
public:
    // Sent as the VERSION parameter of the daily status and of the download events.
    static constexpr int VERSION = 200050;

    // ---- shared values ----
    static int EPISODE_NUMBER() { return UserData::Instance().episode; }
    static int PLAYER_LEVEL() { return UserData::Instance().commonData().level; }
    static int MAX_EPISODE() { return UserData::Instance().commonData().highestEpisode; }
    // Derived from the purchase count, not from the amount spent.
    static std::string DID_PLAYER_EVER_PAY() { return YesNo(UserData::Instance().statistics().purchaseCount > 0); }
    static std::string IS_FIRST_SESSION() { return YesNo(IsFirstLaunch()); }
    static int TOTAL_COUNT() { return UserData::Instance().statistics().purchaseCount; }
    static float TOTAL_PRICE() { return UserData::Instance().statistics().purchaseAmountInDollar; }
    static int PLAYER_DAYS_SINCE_INSTALL() { return StatisticsData::GetDaysSinceStartTheApp(); }
    static int PLAYER_DAYS_SINCE_LAST_PURCHASE() {
        // -1 marks a player who has never bought anything, so the value cannot be confused with a
        // purchase 0 days ago.
        if (TOTAL_COUNT() == 0) return -1;
        return UserData::Instance().statistics().GetLastPurchaseDate();
    }
    static int PLAYER_DAYS_SINCE_LAST_SESSION() {
        // The first launch has no earlier session to count from; -1 keeps it apart from a session
        // earlier the same day.
        if (IsFirstLaunch()) return -1;
        return UserData::Instance().statistics().GetLastSessionDate();
    }
    static int FAIL_COUNT() { return UserData::Instance().statistics().LastLevelFailCount; }
    // Rounded to the nearest second, not cut off: 12.6 seconds of running time are reported as 13.
    static int SESSION_TIME_IN_SECONDS() { return static_cast<int>(std::lround(rt::Time::realtimeSinceStartup())); }
    static std::string TIME_STAMP_DAY() {
        static constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        // Uses the local day, not the UTC one, so around midnight two players can report different
        // days for the same moment.
        const std::tm local = Utils::ToLocalTime(Utils::GetCurrentTimeSecondFromEpoch64());
        // tm_wday counts from Sunday as 0, which sets the order of the table. The double remainder
        // keeps the index within 0 to 6 even for a negative value: -1 gives -1, then 6, then 6.
        return kDays[(local.tm_wday % 7 + 7) % 7];
    }
    static std::string GetUID() {
        const std::string& uid = UserData::Instance().commonData().uid;
        // An empty id and "0" both count as no id. GetUserGroup compares with this exact text, so
        // the two have to change together.
        return uid.empty() || uid == "0" ? "N/A" : uid;
    }
    static std::string GetUserGroup() {
        const std::string uid = GetUID();
        // Checked first, since the text "N/A" ends in a letter and would otherwise be put in group
        // A.
        if (uid == "N/A") return "N/A";
        const char last = uid.back();
        // The last character splits the players: an id ending in 7 falls in group B, one ending in
        // 2 in group A. Anything outside '5' to '9', letters included, gives A.
        return last >= '5' && last <= '9' ? "B" : "A";
    }
    static std::string GetLevelType(int levelType) {
        if (levelType == 0) return "Normal";
        if (levelType == 1) return "Prop Level";
        return "ETC";
    }
    // Counts for the episode the player is in, which may be lower than the highest one reached.
    static int GetInstalledProp() { return DoneTasks(UserData::Instance().episode); }
    // The same count taken from the separate record of special tasks, which the normal counts do
    // not include.
    static int SPECIAL_NUMBER() { return DoneTasks(UserData::Instance().specialTaskData(), EPISODE_NUMBER()); }
    static int TOTAL_NUMBER() {
        int total = 0;
        // Episodes count from 1, and the highest one is included although it may be unfinished:
        // with 5, 4 and 2 tasks done in episodes 1 to 3 the total is 11. A highest episode below 1
        // gives 0. Each round searches the task list again.
        for (int n = 1; n <= MAX_EPISODE(); ++n) total += DoneTasks(n);
        return total;
    }

    // ---- events ----
    static void LEVEL_STARTED(int boosters, int goals, int level, int levelType, int lives, const std::string& strStartPoint) {
        // COUNT holds the level's goals here, while LEVEL_CLEARED uses the same name for fails and
        // LEVEL_FAILED for the goals left. The meaning of a general name like COUNT, NUMBER or
        // AMOUNT depends on its event.
        Begin();
        Add("NUMBER_OF_BOOSTERS_USED", boosters);
        Add("COUNT", goals);
        Add("LEVEL_NUMBER", level);
        Add("TYPE", GetLevelType(levelType));
        Add("FAIL_COUNT", FAIL_COUNT());
        Add("LIFE", lives);
        // The start points of the statistics record already carry the prefix; it is not doubled.
        Add("CATEGORY", strStartPoint == "Lobby" || strStartPoint.starts_with("Ingame - ") ? strStartPoint
                                                                                            : "Ingame - " + strStartPoint);
        Add("PLAYER_DAYS_SINCE_INSTALL", PLAYER_DAYS_SINCE_INSTALL());
        Add("MAX_EPISODE", MAX_EPISODE());
        Add("PLAYER_UID", GetUID());
        Add("PLATFORM", UserData::GetMobilePlatform());
        Log("LEVEL_STARTED");
    }
    // The three plain currency events share one parameter set in Goods and differ only in their
    // name; the jewel events carry more and build their own.
    static void COIN_EARNED(const std::string& strCategory, int amount) { Goods("COIN_EARNED", strCategory, amount); }
    static void CASH_EARNED(const std::string& strCategory, int amount) { Goods("CASH_EARNED", strCategory, amount); }
    static void COIN_CONSUMED(const std::string& strCategory, int amount) { Goods("COIN_CONSUMED", strCategory, amount); }
    static void JEWEL_EARNED(const std::string& strCategory, int before, int amount, const std::string& strBuyer) {
        Begin();
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        Add("LEVEL_NUMBER", PLAYER_LEVEL());
        Add("AMOUNT", amount);
        Add("CATEGORY", strCategory);
        Add("BEFORE", before);
        // Computed from the caller's `before`, not read from the balance, so it does not matter
        // whether the jewels have been added yet. The sum is made in 64 bits, as two large ints
        // could overflow, and then brought back to int.
        Add("AFTER", ClampToInt(static_cast<std::int64_t>(before) + amount));
        Add("PLAYER_LEVEL", PLAYER_LEVEL());
        Add("PRICE", TOTAL_PRICE());
        // A caller may fix the payer state itself; an empty text means the state is read from the
        // statistics now.
        Add("DID_PLAYER_EVER_PAY", strBuyer.empty() ? DID_PLAYER_EVER_PAY() : strBuyer);
        Add("PLAYER_DAYS_SINCE_INSTALL", PLAYER_DAYS_SINCE_INSTALL());
        Add("PROP_INSTALLED_NUMBER", GetInstalledProp());
        Log("JEWEL_EARNED");
    }
    static void LOBBY_BUTTON_CLICKED(const std::string& strButton) {
        Begin();
        Add("CATEGORY", strButton);
        EpisodeLevelPayerTail();
        Log("LOBBY_BUTTON_CLICKED");
    }
    /// A narrative ended or was skipped: "END", "SKIP", "SKIP_NAME_BEFORE" or "SKIP_NAME_AFTER",
    /// with the id of the row shown last.
    static void NARRATIVE_ENDED(const std::string& strCategory, const std::string& strType) {
        Begin();
        Add("CATEGORY", strCategory);
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        Add("TYPE", strType);
        // Says whether this is the session of the first launch; unlike the funnel events, this one
        // is logged in later sessions too.
        Add("IS_FIRST_SESSION", IS_FIRST_SESSION());
        Add("PLATFORM", UserData::GetMobilePlatform());
        Log("NARRATIVE_ENDED");
    }
    static void LEVEL_CLEARED(int level, int coins, int fails, int playSeconds, int movesLeft, int boosters, int items,
                              int movesBought, int specials, int lives, int levelType) {
        Begin();
        Add("LEVEL_NUMBER", level);
        Add("AMOUNT", coins);
        // The fail count comes from the caller here, while LEVEL_FAILED reads it from the
        // statistics.
        Add("COUNT", fails);
        Add("SESSION_TIME_IN_SECONDS", playSeconds);
        Add("NUMBER", movesLeft);
        Add("NUMBER_OF_BOOSTERS_USED", boosters);
        Add("NUMBER_OF_ITEMS_USED", items);
        Add("PURCHASED_NUMBER", movesBought);
        Add("NUMBER_OF_SPECIALBLOCKS", specials);
        Add("LIFE", lives);
        Add("PLAYER_UID", GetUID());
        Add("PLATFORM", UserData::GetMobilePlatform());
        Add("TYPE", GetLevelType(levelType));
        Log("LEVEL_CLEARED");
    }
    static void LEVEL_FAILED(int goalsLeft, int level, int playSeconds, int boosters, int items, int movesBought, int specials,
                             int lives, int levelType) {
        Begin();
        Add("COUNT", goalsLeft);
        Add("LEVEL_NUMBER", level);
        // Read from the statistics at this moment, so this failure is included only if the caller
        // has recorded it before logging.
        Add("FAIL_COUNT", FAIL_COUNT());
        Add("SESSION_TIME_IN_SECONDS", playSeconds);
        Add("NUMBER_OF_BOOSTERS_USED", boosters);
        Add("NUMBER_OF_ITEMS_USED", items);
        Add("PURCHASED_NUMBER", movesBought);
        Add("NUMBER_OF_SPECIALBLOCKS", specials);
        Add("LIFE", lives);
        Add("PLAYER_UID", GetUID());
        Add("PLATFORM", UserData::GetMobilePlatform());
        Add("TYPE", GetLevelType(levelType));
        Log("LEVEL_FAILED");
    }
    /// Once per player: the preference "sftlf" remembers that it was sent.
    static void FIRST_TIME_LEVEL_FAILED() {
        // The check comes before Begin, so a repeated call returns without touching the shared
        // list.
        if (!Once(PlayerPrefsManager::SENDED_FIRST_TIME_LEVEL_FAILED)) return;
        Begin();
        Add("LEVEL_NUMBER", PLAYER_LEVEL());
        FirstTimeTail();
        Log("FIRST_TIME_LEVEL_FAILED");
    }
    /// Once per player: the preference "sftnml" remembers that it was sent.
    static void FIRST_TIME_NO_MORE_LIVES() {
        if (!Once(PlayerPrefsManager::SENDED_FIRST_TIME_NO_MORE_LIVES)) return;
        Begin();
        // This is the total kept in the preferences, 0 when nothing is stored, not the last
        // level's count that FAIL_COUNT() gives to other events.
        Add("FAIL_COUNT", PlayerPrefsManager::GetInt(PlayerPrefsManager::TOTAL_FAIL_COUNT, 0));
        Add("LEVEL_NUMBER", PLAYER_LEVEL());
        FirstTimeTail();
        Log("FIRST_TIME_NO_MORE_LIVES");
    }
    static void MOVE_PURCHASED(int level, int price, int buysIncludingThis, int goalsLeft, bool bought, int levelType,
                               int boosters, int items) {
        // Logged for a declined offer as well as for a purchase: `bought` only decides whether
        // POPUP_CONVERSION is "YES" or "NO".
        Begin();
        Add("PRICE", price);
        Add("CONSUME_PURCHASE_COUNT_INCLUDING_THIS", buysIncludingThis);
        // One more than the current lives is reported: 4 lives give 5, and without a life manager
        // the value is 1. Widening to 64 bits first keeps the addition from overflowing.
        Add("LIFE", ClampToInt(static_cast<std::int64_t>(Lives()) + 1));
        Add("LEVEL_NUMBER", level);
        Add("COUNT", goalsLeft);
        Add("PLATFORM", UserData::GetMobilePlatform());
        Add("DID_PLAYER_EVER_PAY", DID_PLAYER_EVER_PAY());
        Add("POPUP_CONVERSION", YesNo(bought));
        Add("NUMBER_OF_BOOSTERS_USED", boosters);
        Add("NUMBER_OF_ITEMS_USED", items);
        Add("TYPE", GetLevelType(levelType));
        Add("FAIL_COUNT", FAIL_COUNT());
        Log("MOVE_PURCHASED");
    }
    static void CASH_CONSUMED(const std::string& strCategory, int amount, const std::string& strTaskId) {
        Begin();
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        Add("LEVEL_NUMBER", PLAYER_LEVEL());
        Add("AMOUNT", amount);
        Add("CATEGORY", strCategory);
        // TYPE carries the task the cash was spent on, where the jewel event uses it for the place
        // of spending.
        Add("TYPE", strTaskId);
        Log("CASH_CONSUMED");
    }
    /// Reported just before the jewels are taken.
    static void JEWEL_CONSUMED(const std::string& strCategory, int amount) {
        // Read once, so that BEFORE and AFTER come from the same balance. It has to be the balance
        // before the payment; logged afterwards, the amount would be subtracted twice.
        const int jewels = UserData::Instance().commonData().jewel();
        Begin();
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        Add("LEVEL_NUMBER", PLAYER_LEVEL());
        Add("AMOUNT", amount);
        Add("CATEGORY", strCategory);
        Add("BEFORE", jewels);
        // 50 jewels less 20 give 30; 10 less 20 would give -10 and is reported as 0. The
        // subtraction is made in 64 bits before the result is brought back to int.
        Add("AFTER", std::max(0, ClampToInt(static_cast<std::int64_t>(jewels) - amount)));
        Add("PLAYER_LEVEL", PLAYER_LEVEL());
        Add("PRICE", TOTAL_PRICE());
        Add("DID_PLAYER_EVER_PAY", DID_PLAYER_EVER_PAY());
        Add("PLAYER_DAYS_SINCE_INSTALL", PLAYER_DAYS_SINCE_INSTALL());
        // The same count that JEWEL_EARNED sends as PROP_INSTALLED_NUMBER goes out here under the
        // name NUMBER.
        Add("NUMBER", GetInstalledProp());
        Add("LIFE", Lives());
        // Only an active scene named "Lobby" counts as the lobby; everything else, even having no
        // scene at all, is reported as "In-game".
        Add("TYPE", InLobby() ? "Lobby" : "In-game");
        Add("FAIL_COUNT", FAIL_COUNT());
        Add("TIME_STAMP_DAY", TIME_STAMP_DAY());
        Log("JEWEL_CONSUMED");
    }
    static void NO_MORE_JEWEL(const std::string& strCategory, const std::string& strTaskId, int amount) {
        Begin();
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        Add("LEVEL_NUMBER", PLAYER_LEVEL());
        Add("AMOUNT", amount);
        // A shortfall outside a task has no id and is sent as "0", so TYPE is not left empty.
        Add("TYPE", strTaskId.empty() ? std::string("0") : strTaskId);
        Add("BEFORE", UserData::Instance().commonData().jewel());
        Add("CATEGORY", strCategory);
        ShortfallTail();
        Log("NO_MORE_JEWEL");
    }
    static void NO_MORE_COIN(const std::string& strTaskId, int price) {
        Begin();
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        // The price asked goes out as PRICE here, while the jewel and cash shortfalls send theirs
        // as AMOUNT.
        Add("PRICE", price);
        Add("TYPE", strTaskId);
        Add("BEFORE", UserData::Instance().commonData().coin());
        ShortfallTail();
        Log("NO_MORE_COIN");
    }
    /// Reports the coin balance as BEFORE, as the cash shortfall always has.
    static void NO_MORE_CASH(const std::string& strCategory, const std::string& strTaskId, int count, int amount) {
        Begin();
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        Add("COUNT", count);
        Add("AMOUNT", amount);
        Add("TYPE", strTaskId);
        Add("BEFORE", UserData::Instance().commonData().coin());
        Add("CATEGORY", strCategory);
        ShortfallTail();
        Log("NO_MORE_CASH");
    }
    static void PROP_CHANGE(const std::string& strSlotId, const std::string& strBefore, const std::string& strAfter,
                            bool bSpecial, bool bAdditional, bool bPaid) {
        // BEFORE and AFTER are the texts the caller passes for the slot, not balances as in the
        // currency events.
        Begin();
        Add("CATEGORY", strSlotId);
        Add("BEFORE", strBefore);
        Add("AFTER", strAfter);
        Add("IS_SPECIAL_PROP", YesNo(bSpecial));
        Add("IS_ADDITIONAL_PROP", YesNo(bAdditional));
        Add("IS_PURCHASED_PROP", YesNo(bPaid));
        EpisodeLevelPayerTail();
        Log("PROP_CHANGE");
    }
    static void PROP_INSTALLED() {
        Begin();
        // NUMBER, PURCHASED_NUMBER and SPECIAL_NUMBER cover the current episode only, TOTAL_NUMBER
        // all episodes up to the highest. They are read now, so the new prop is counted only if it
        // was recorded before this call.
        Add("NUMBER", GetInstalledProp());
        Add("TOTAL_NUMBER", TOTAL_NUMBER());
        Add("PURCHASED_NUMBER", UserData::Instance().taskData().GetPurchasedJewelProp(EPISODE_NUMBER()));
        Add("SPECIAL_NUMBER", SPECIAL_NUMBER());
        EpisodeLevelPayerTail();
        Log("PROP_INSTALLED");
    }
    // Despite the event's name, TYPE tells which step is meant: the rewarded controller also logs
    // "AD Not Ready", "AD Loading fail" and "AD to game" through it, so counting these events does
    // not count started videos.
    static void REWARD_AD_WATCHING_STARTED(const std::string& strCategory, const std::string& strType) {
        Begin();
        Add("CATEGORY", strCategory);
        Add("TYPE", strType);
        Add("PLATFORM", UserData::GetMobilePlatform());
        Log("REWARD_AD_WATCHING_STARTED");
    }
    // Logged by the rewarded controller after the reward was granted, so a video closed early has
    // a started event but no completed one.
    static void REWARD_AD_WATCHING_COMPLETED(const std::string& strCategory) { CategoryOnly("REWARD_AD_WATCHING_COMPLETED", strCategory); }
    static void INTERSTITIAL_AD_WATCHING_STARTED(const std::string& strCategory) {
        CategoryOnly("INTERSTITIAL_AD_WATCHING_STARTED", strCategory);
    }
    // Nothing here limits the event to once a day; the caller has to see to that.
    static void DAILY_PLAYER_STATUS() {
        UserData& user = UserData::Instance();
        StatisticsData& statistics = user.statistics();
        Begin();
        Add("VERSION", VERSION);
        Add("COUNT", statistics.sessionCount);
        Add("DID_PLAYER_EVER_PAY", DID_PLAYER_EVER_PAY());
        Add("DID_PLAYER_EVER_WATCH_REWARD_AD", YesNo(user.commonData().watchADCount > 0));
        // An average per purchase, whereas TOTAL_PRICE further down is the whole sum.
        Add("PRICE", statistics.GetPurchasePriceAverage());
        Add("PLAYER_DAYS_SINCE_INSTALL", PLAYER_DAYS_SINCE_INSTALL());
        Add("PLAYER_DAYS_SINCE_LAST_PURCHASE", PLAYER_DAYS_SINCE_LAST_PURCHASE());
        Add("PLAYER_DAYS_SINCE_LAST_SESSION", PLAYER_DAYS_SINCE_LAST_SESSION());
        Add("PLAYER_DATE_OF_INSTALL", statistics.installUtcDate);
        Add("MAX_EPISODE", MAX_EPISODE());
        Add("PLAYER_LEVEL", PLAYER_LEVEL());
        Add("TOTAL_COUNT", TOTAL_COUNT());
        Add("TOTAL_PRICE", TOTAL_PRICE());
        Add("PLATFORM", UserData::GetMobilePlatform());
        Add("TYPE", GetUserGroup());
        // Counts the tasks of the highest episode, where other events report the current one, so
        // going back to an earlier episode does not lower it.
        Add("NUMBER", DoneTasks(MAX_EPISODE()));
        Add("BEFORE", user.commonData().jewel());
        Add("PLAYER_COIN_BALANCE_BEFORE_EVENT", user.commonData().coin());
        Add("PLAYER_CASH_BALANCE_BEFORE_EVENT", user.commonData().cash());
        // An item without a record is reported as 0, so the parameter is sent for players who
        // never owned one.
        Add("PLAYER_ITEM_REMAINS_BOMB", ItemCount(21));
        Add("PLAYER_ITEM_REMAINS_MIRRORBALL", ItemCount(22));
        Add("PLAYER_ITEM_REMAINS_2X2", ItemCount(23));
        Add("PLAYER_ITEM_REMAINS_HAMMER", ItemCount(11));
        Add("PLAYER_ITEM_REMAINS_CROSSDART", ItemCount(12));
        Log("DAILY_PLAYER_STATUS");
    }
    static void DOWNLOAD_STARTED(const std::string& strCategory) {
        Begin();
        Add("CATEGORY", strCategory);
        DownloadTail();
        Log("DOWNLOAD_STARTED");
    }
    static void DOWNLOAD_COMPLETED(const std::string& strCategory, float seconds) {
        Begin();
        Add("CATEGORY", strCategory);
        // Passed as a float, so fractions of a second are kept, unlike the rounded session time
        // that the funnel sends under the same name.
        Add("SESSION_TIME_IN_SECONDS", seconds);
        DownloadTail();
        Log("DOWNLOAD_COMPLETED");
    }
    static void DOWNLOAD_POPUP_BUTTON(const std::string& strCategory, const std::string& strType, const std::string& strBefore) {
        Begin();
        Add("CATEGORY", strCategory);
        Add("TYPE", strType);
        // BEFORE is a text from the caller here, not a balance.
        Add("BEFORE", strBefore);
        DownloadTail();
        Log("DOWNLOAD_POPUP_BUTTON");
    }
    // The funnel events differ only in name; Funnel builds them and drops them outside the first
    // launch, so callers need no check of their own.
    static void INITIAL_LAUNCH_FUNNEL_1(const std::string& strStep) { Funnel("INITIAL_LAUNCH_FUNNEL_1", strStep); }
    static void INITIAL_LAUNCH_FUNNEL_OBJ_1(const std::string& strStep) { Funnel("INITIAL_LAUNCH_FUNNEL_OBJ_1", strStep); }
    static void INITIAL_LAUNCH_FUNNEL_EPISODE(const std::string& strStep) { Funnel("INITIAL_LAUNCH_FUNNEL_EPISODE", strStep); }
    /// A launch-funnel step logged as all three funnel events.
    static void INITIAL_LAUNCH_FUNNEL_ALL(const std::string& strStep) {
        // Three complete events are logged one after another, each clearing and refilling the
        // shared list.
        INITIAL_LAUNCH_FUNNEL_1(strStep);
        INITIAL_LAUNCH_FUNNEL_OBJ_1(strStep);
        INITIAL_LAUNCH_FUNNEL_EPISODE(strStep);
    }
    static void AppEvent_INITIAL_LAUNCH_FUNNEL_forLevelPlay(int currentLevel, bool isStart) {
        // Adding 100 gives level steps their own number range: level 7 started becomes "107.Level
        // Started7" and cleared "107.Level Cleared7". The sum is made in 64 bits so that a huge
        // level cannot overflow.
        const int step = ClampToInt(static_cast<std::int64_t>(currentLevel) + 100);
        INITIAL_LAUNCH_FUNNEL_1(Format(isStart ? "{0:D2}.Level Started{1}" : "{0:D2}.Level Cleared{1}", step, currentLevel));
    }
    /// Hands a progress step to the own event service; the facade sets it when it starts the
    /// service's client (which lives in a library above the player's data).
    static inline std::function<void(int step)> reportProgress;
    /// The first episode's ended groups, which the player's records report, as funnel steps.
    static void ListenToTasks() {
        // The task record calls this hook, so it need not call the event class directly. The hook
        // has to be set before a group ends, or that step is not reported here. Setting it again
        // replaces the handler, so steps are not doubled.
        TaskData::firstEpisodeGroupEnded = [](const std::string& step, int number) {
            INITIAL_LAUNCH_FUNNEL_1(step);
            INITIAL_LAUNCH_FUNNEL_OBJ_1(step);
            // The two funnel events carry the step's text, the own event service only its number;
            // both sides check for the first launch themselves.
            InitialBrimAppEvent(number);
        };
    }
    /// A first-launch progress step for the own event service.
    static void InitialBrimAppEvent(int step) {
        if (!IsFirstLaunch()) return;
        // Until the facade sets the hook, the step is only written to the debug log and is not
        // sent later.
        if (reportProgress) reportProgress(step);
        else Debug::Log(Format("BrimAppEvent: progress {0}", step));
    }
    // For callers that bring their own parameters; it goes past the shared list and leaves it
    // untouched.
    static void AnalyticsLogEvent(std::string_view name, const platform::AnalyticsParams& params) {
        AnalyticsSdkManager::AnalyticsLogEvent(name, params);
    }

private:
    static bool IsFirstLaunch() { return UserData::Instance().commonData().isFirstLaunch; }
    static std::string YesNo(bool b) { return b ? "YES" : "NO"; }
    // A template, so that the normal and the special task records can share the search; it needs
    // only a doneTaskList of pairs of episode and done tasks.
    template <class Tasks>
    static int DoneTasks(const Tasks& tasks, int nEpisode) {
        // The first entry for the episode decides, and an episode without an entry has no done
        // tasks and gives 0.
        for (const auto& [episode, done] : tasks.doneTaskList)
            if (episode == nEpisode) return static_cast<int>(done.size());
        return 0;
    }
    static int DoneTasks(int nEpisode) { return DoneTasks(UserData::Instance().taskData(), nEpisode); }
    // HasInstance is asked first, so an event logged before the life manager exists reports 0
    // lives.
    static int Lives() { return LifeManager::HasInstance() ? LifeManager::Instance()->currentLife() : 0; }
    static bool InLobby() {
        rt::Engine* engine = rt::Engine::TryCurrent();
        // Engine and scene may both be missing, for example when an event is logged outside a
        // running engine; the answer is then false.
        const rt::Scene* scene = engine ? engine->scenes().GetActiveScene() : nullptr;
        return scene && scene->name() == "Lobby";
    }
    /// True the first time for this player, and from then on remembered in `key`.
    static bool Once(const char* key) {
        // Only a stored 1 counts as done; a missing preference reads as 0 and lets the event
        // through.
        if (PlayerPrefsManager::GetInt(key, 0) == 1) return false;
        PlayerPrefsManager::SetInt(key, 1);
        return true;
    }
    static int ItemCount(int idx) {
        // The pointer is empty when the player has no record of the item, which counts as an
        // amount of 0.
        const ItemUserDataSpec* item = UserData::Instance().itemUserData().Find(idx);
        return item ? item->GetAmount() : 0;
    }

    // Log leaves the list filled, so an event that skips this call would also send the parameters
    // of the one before it.
    static void Begin() { _params.clear(); }
    static void Add(const char* name, const std::string& value) { _params.emplace_back(name, value); }
    static void Add(const char* name, const char* value) { _params.emplace_back(name, value); }
    // Numbers are sent as text. A bool would pick this overload and go out as a number, which is
    // why flags pass through YesNo. A 64-bit value would be ambiguous between int and float, so
    // sums are clamped to int first.
    static void Add(const char* name, int value) { _params.emplace_back(name, Format("{0}", value)); }
    static void Add(const char* name, float value) { _params.emplace_back(name, Format("{0}", value)); }
    // The wrapper drops the event while the service is not ready; nothing here keeps it for a
    // later attempt.
    static void Log(const char* name) { AnalyticsSdkManager::AnalyticsLogEvent(name, _params); }

    static void Goods(const char* name, const std::string& strCategory, int amount) {
        Begin();
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        Add("LEVEL_NUMBER", PLAYER_LEVEL());
        Add("AMOUNT", amount);
        Add("CATEGORY", strCategory);
        Log(name);
    }
    static void FirstTimeTail() {
        // Shared by the two once-per-player events; each adds its own parameters before this tail.
        StatisticsData& statistics = UserData::Instance().statistics();
        Add("DID_PLAYER_EVER_PAY", DID_PLAYER_EVER_PAY());
        Add("IS_FIRST_SESSION", IS_FIRST_SESSION());
        Add("PLAYER_DAYS_SINCE_INSTALL", PLAYER_DAYS_SINCE_INSTALL());
        Add("PLAYER_LEVEL", PLAYER_LEVEL());
        Add("PLATFORM", UserData::GetMobilePlatform());
        Add("SESSION_TIME_IN_SECONDS", SESSION_TIME_IN_SECONDS());
        // COUNT is the number of levels ended either way: 3 failed and 4 cleared give 7. One
        // operand is widened first, so the sum is made in 64 bits.
        Add("COUNT", ClampToInt(static_cast<std::int64_t>(statistics.LastLevelFailCountVolatile) +
                                statistics.LastLevelClearCountVolatile));
    }
    // The player's level is sent as PLAYER_LEVEL here, where the currency events send the same
    // value as LEVEL_NUMBER.
    static void EpisodeLevelPayerTail() {
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        Add("PLAYER_LEVEL", PLAYER_LEVEL());
        Add("DID_PLAYER_EVER_PAY", DID_PLAYER_EVER_PAY());
    }
    static void ShortfallTail() {
        // Adds no balance: each shortfall event has to add its own BEFORE ahead of this tail.
        Add("IS_FIRST_SESSION", IS_FIRST_SESSION());
        Add("PLAYER_DAYS_SINCE_INSTALL", PLAYER_DAYS_SINCE_INSTALL());
        Add("MAX_EPISODE", MAX_EPISODE());
        Add("PLAYER_LEVEL", PLAYER_LEVEL());
    }
    static void CategoryOnly(const char* name, const std::string& strCategory) {
        Begin();
        Add("CATEGORY", strCategory);
        Add("PLATFORM", UserData::GetMobilePlatform());
        Log(name);
    }
    static void DownloadTail() {
        Add("EPISODE_NUMBER", EPISODE_NUMBER());
        Add("PLAYER_LEVEL", PLAYER_LEVEL());
        Add("VERSION", VERSION);
        Add("PLATFORM", UserData::GetMobilePlatform());
    }
    static void Funnel(const char* name, const std::string& strStep) {
        // Leaving before Begin keeps the shared list as it was when the step is not logged.
        if (!IsFirstLaunch()) return;
        Begin();
        Add("CATEGORY", strStep);
        Add("SESSION_TIME_IN_SECONDS", SESSION_TIME_IN_SECONDS());
        Add("PLATFORM", UserData::GetMobilePlatform());
        // The user group is the one known at this moment: steps logged before the player has an id
        // carry "N/A", later ones "A" or "B".
        Add("TYPE", GetUserGroup());
        Log(name);
    }

    // One list for the whole program, with no lock around it, so events must not be built on two
    // threads at once.
    static inline platform::AnalyticsParams _params;
};

}  // namespace Brimlet
