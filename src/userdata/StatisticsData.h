// The player's statistics: starts, level results, purchases and rewarded videos for the ad rules
// and analytics, and named goal times on the device clock and on the server clock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/DataBase.h"
#include "userdata/GoodsType.h"
#include "userdata/RecordTypeName.h"

namespace Brimlet {

/// Goods granted and not yet confirmed as arrived.
struct RewardInfo {
    GoodsType eType = GoodsType::COIN;
    int quantity = 0;
};

enum class Enum_LevelStartPoint { Lobby = 0, LevelRetry = 1, LevelFail = 2, LevelClear = 3, Etc = 4 };

class StatisticsData : public DataBase<StatisticsData> {
public:
    static constexpr std::string_view kRecordName = "StatisticsData";
    static constexpr const char* STARTER_PACK = "starterPack";

    int LastLevelFailCount = 0;
    int purchaseCount = 0;
    float purchaseAmountInDollar = 0.0f;
    int sessionCount = 0;
    int lastPurchaseDate = 0;
    int lastSessionDate = 0;
    int lastSessionUtcDate = 0;
    std::string installUtcDate;
    Enum_LevelStartPoint LevelStartFrom = Enum_LevelStartPoint::Lobby;

    // This run only.
    int LastLevelFailCountVolatile = 0;
    int LastLevelClearCountVolatile = 0;
    bool isShowRatePopup = false;

    void FirstLaunch() override;
    void Initialize() override;

    /// Whole days since 1970-01-01 on the device's local calendar, and in UTC.
    static int GetNowFrom1970_1_1();
    static int GetUtcNowFrom1970_1_1();
    /// Days since the first query of the device ("flt"); 0 the first time.
    static int GetDaysSinceStartTheApp();
    void SetLastSessionDate() { lastSessionDate = GetNowFrom1970_1_1(); }
    int GetLastSessionDate() const { return GetNowFrom1970_1_1() - lastSessionDate; }
    bool IsFirstSessionToday() const { return GetUtcNowFrom1970_1_1() != lastSessionUtcDate; }
    void SetSessionTodayUtc() { lastSessionUtcDate = GetUtcNowFrom1970_1_1(); }
    void SetLastPurchaseDate() { lastPurchaseDate = GetNowFrom1970_1_1(); }
    int GetLastPurchaseDate() const { return GetNowFrom1970_1_1() - lastPurchaseDate; }

    void PurchaseHardCurrency(float priceInDollar);
    bool AmIPayer() const { return purchaseCount > 0; }
    /// "0" without purchases, else the average price with one decimal.
    std::string GetPurchasePriceAverage() const;

    void LevelClear();
    void LevelFailed();
    bool IsClearedLastPlay() const { return LastLevelFailCount == 0; }
    /// Where the last level was started from, as analytics names it.
    std::string GetCurrentPointString() const;

    /// Raises the key's count and the common record's total.
    void AddWatchRewardAD(const std::string& strKey);
    int GetWatchADCount(const std::string& strKey);
    /// The daily reset: every count emptied, the daily bonus flag cleared.
    void ClearWatchRewardAD();

    bool isShowDailyBonus() const { return _isShowDailyBonus; }
    void setShowDailyBonus(bool value) { _isShowDailyBonus = value; }
    bool isShowStarterPackToday() const { return _isShowStarterPackToday; }
    void SawStarterPackToday() { _isShowStarterPackToday = true; }
    void ResetShowStarterPack() { _isShowStarterPackToday = false; }
    bool isStarterPackOn() const { return _isStarterPackOn; }
    /// Starts the starter-pack offer once it may be offered, then turns it on and off in turn.
    void SetStarterPackTime();
    /// The starter pack is switched on in the options and the player has bought nothing.
    static bool IsStarterPackAvailablePermanent();
    /// Also the player's level has reached the starter pack's.
    static bool IsStarterPackAvailableExcludeTime();

    // Goals on the device clock (seconds since 2020-01-01).
    void CreateCoolTime(const std::string& strKey) { _dicGoalTime.try_emplace(strKey, 0); }
    void SetGoalTime(const std::string& strKey, int nAddTime);
    /// Seconds from now to the goal; negative once passed, and for a goal never set.
    int GetRemainGoalTime(const std::string& strKey) const;
    // Goals on the server clock (seconds since 1970).
    void CreateCoolTimeByServer(const std::string& strKey) { _dicGoalTimeByServer.try_emplace(strKey, 0); }
    void SetGoalTimeByServer(const std::string& strKey, int nAddTime);
    int GetRemainGoalTimeByServer(const std::string& strKey) const;

    /// Keeps the granted rewards until they are confirmed. The record is saved at once, so a
    /// grant cut short by a crash is restored at the next start.
    void BackupReward(std::vector<RewardInfo> list);
    void RemoveReward();
    /// Grants every kept reward, in order, and drops them.
    void RestoreReward();
    const std::optional<std::vector<RewardInfo>>& rewardInfos() const { return _rewardInfos; }

    template <class Archive>
    void serialize(Archive& archive, std::uint32_t version);

private:
    /// A goal never set counts as 0 on its clock, so it reads as long passed.
    static void SetGoal(std::map<std::string, int>& goals, int now, const std::string& strKey, int nAddTime);
    static int RemainToGoal(const std::map<std::string, int>& goals, int now, const std::string& strKey);

    std::map<std::string, int> _dicWatchRewardAD;
    std::map<std::string, int> _dicGoalTime;
    std::map<std::string, int> _dicGoalTimeByServer;
    std::optional<std::vector<RewardInfo>> _rewardInfos;
    bool _isShowDailyBonus = false;
    bool _isShowStarterPackToday = false;
    bool _isStarterPackInitSet = false;
    bool _isStarterPackOn = false;
};

}  // namespace Brimlet

BRIM_RECORD_TYPE(Brimlet::StatisticsData);
