/*
 * Keeps the player's counters in one saved record and derives day numbers, price averages and the
 * starter-pack offer from them. Goals are absolute seconds in two maps, one per clock, so a goal
 * must be set and read through the same clock's pair of methods. LevelClear, LevelFailed and
 * PurchaseHardCurrency change memory only, while BackupReward saves at once and RestoreReward
 * leaves granting and saving to UserData.
 */
#include "userdata/StatisticsData.h"

#include <cereal/types/optional.hpp>

#include "foundation/Format.h"
#include "foundation/Utils.h"
#include "runtime/PlayerPrefs.h"
#include "userdata/ClampToInt.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/RecordCodec.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

constexpr int64_t kDay = 86400;

// Rounds toward minus infinity, where plain division rounds toward zero. For -1 it gives -((1 +
// 86399) / 86400) = -1, the day before 1970-01-01; plain division would give 0.
int64_t FloorDays(int64_t seconds) { return seconds >= 0 ? seconds / kDay : -((-seconds + kDay - 1) / kDay); }

}  // namespace

// The enum travels as an int, and load must read both values in this order. Renumbering GoodsType
// would change the meaning of rewards already on disk.
template <class Archive>
void save(Archive& archive, const RewardInfo& info) {
    archive(static_cast<int>(info.eType), info.quantity);
}

template <class Archive>
void load(Archive& archive, RewardInfo& info) {
    int type = 0;
    archive(type, info.quantity);
    info.eType = static_cast<GoodsType>(type);
}

void StatisticsData::FirstLaunch() {
    if (UserData::Instance().commonData().isFirstLaunch) rt::PlayerPrefs::SetInt("FirstLaunchDayCount", GetNowFrom1970_1_1());
}

void StatisticsData::Initialize() { isShowRatePopup = false; }

int StatisticsData::GetNowFrom1970_1_1() {
    const int64_t utc = Utils::GetCurrentTimeSecondFromEpoch64();
    // The offset is added before flooring, so the day changes at local midnight. At 82800 seconds
    // UTC with an offset of 3600 the sum is 86400, local day 1, while the UTC day is still 0.
    return ClampToInt(FloorDays(utc + Utils::ToLocalTime(utc).tm_gmtoff));
}

int StatisticsData::GetUtcNowFrom1970_1_1() { return ClampToInt(FloorDays(Utils::GetCurrentTimeSecondFromEpoch64())); }

int StatisticsData::GetDaysSinceStartTheApp() {
    const int today = GetNowFrom1970_1_1();
    const int first = rt::PlayerPrefs::GetInt(PlayerPrefsManager::FIRST_LAUNCH_TIME, 0);
    // 0 stands for "not stored yet", so the first query records today. Later results turn negative
    // if the device date is set back before that day.
    if (first == 0) {
        rt::PlayerPrefs::SetInt(PlayerPrefsManager::FIRST_LAUNCH_TIME, today);
        return 0;
    }
    return today - first;
}

void StatisticsData::PurchaseHardCurrency(float priceInDollar) {
    ++purchaseCount;
    purchaseAmountInDollar += priceInDollar;
}

std::string StatisticsData::GetPurchasePriceAverage() const {
    if (purchaseCount == 0) return "0";
    return Format("{0:f1}", purchaseAmountInDollar / static_cast<float>(purchaseCount));
}

void StatisticsData::LevelClear() {
    LastLevelFailCount = 0;
    LastLevelFailCountVolatile = 0;
    LastLevelClearCountVolatile = CountUp(LastLevelClearCountVolatile);
}

void StatisticsData::LevelFailed() {
    LastLevelFailCount = CountUp(LastLevelFailCount);
    LastLevelFailCountVolatile = CountUp(LastLevelFailCountVolatile);
    LastLevelClearCountVolatile = 0;
}

std::string StatisticsData::GetCurrentPointString() const {
    switch (LevelStartFrom) {
        case Enum_LevelStartPoint::Lobby: return "Lobby";
        case Enum_LevelStartPoint::LevelRetry: return "Ingame - Level Retry";
        case Enum_LevelStartPoint::LevelFail: return "Ingame - Level Fail";
        case Enum_LevelStartPoint::LevelClear: return "Ingame - Level Clear";
        // Also catches a number outside the enum, since serialize casts the stored int unchecked.
        default: return "Etc";
    }
}

void StatisticsData::AddWatchRewardAD(const std::string& strKey) {
    _dicWatchRewardAD[strKey] = CountUp(_dicWatchRewardAD[strKey]);
    UserData::Instance().commonData().AddWatchADCount();
}

// Looking up an unknown key inserts it with count 0, so this cannot be const and the new entry is
// saved with the record.
int StatisticsData::GetWatchADCount(const std::string& strKey) { return _dicWatchRewardAD[strKey]; }

void StatisticsData::ClearWatchRewardAD() {
    _dicWatchRewardAD.clear();
    _isShowDailyBonus = false;
}

bool StatisticsData::IsStarterPackAvailablePermanent() {
    return GameConfig::option.STARTERPACK_ON == 1 && !UserData::Instance().commonData().isPurchased;
}

bool StatisticsData::IsStarterPackAvailableExcludeTime() {
    return IsStarterPackAvailablePermanent() && UserData::Instance().commonData().level >= GameConfig::option.STARTERPACK_LEVEL;
}

// The first call that finds the offer available starts a sale; later calls flip between sale and
// wait, at most once per call, and time the new phase from now. With a sale time of 100 set at
// 1000 the goal is 1100: at 1100 the remainder is 0 and the sale still runs, at 1101 it is -1 and
// the wait begins.
void StatisticsData::SetStarterPackTime() {
    const GameSpec& o = GameConfig::option;
    if (!_isStarterPackInitSet) {
        if (!IsStarterPackAvailableExcludeTime()) return;
        _isStarterPackInitSet = true;
        _isStarterPackOn = true;
        SetGoalTime(STARTER_PACK, o.STARTERPACK_SALE_TIME);
        return;
    }
    if (GetRemainGoalTime(STARTER_PACK) >= 0) return;
    _isStarterPackOn = !_isStarterPackOn;
    SetGoalTime(STARTER_PACK, _isStarterPackOn ? o.STARTERPACK_SALE_TIME : o.STARTERPACK_WAIT_TIME);
}

void StatisticsData::SetGoal(std::map<std::string, int>& goals, int now, const std::string& strKey, int nAddTime) {
    // Added in 64 bits, so the sum cannot overflow before the clamp. An earlier goal under the key
    // is overwritten.
    goals[strKey] = ClampToInt(int64_t{now} + nAddTime);
}

int StatisticsData::RemainToGoal(const std::map<std::string, int>& goals, int now, const std::string& strKey) {
    const auto it = goals.find(strKey);
    return ClampToInt(int64_t{it == goals.end() ? 0 : it->second} - now);
}

void StatisticsData::SetGoalTime(const std::string& strKey, int nAddTime) {
    SetGoal(_dicGoalTime, UserData::Instance().GetDiffFromStandard(), strKey, nAddTime);
}

int StatisticsData::GetRemainGoalTime(const std::string& strKey) const {
    return RemainToGoal(_dicGoalTime, UserData::Instance().GetDiffFromStandard(), strKey);
}

void StatisticsData::SetGoalTimeByServer(const std::string& strKey, int nAddTime) {
    SetGoal(_dicGoalTimeByServer, UserData::Instance().GetDiffFromStandardByServer(), strKey, nAddTime);
}

int StatisticsData::GetRemainGoalTimeByServer(const std::string& strKey) const {
    return RemainToGoal(_dicGoalTimeByServer, UserData::Instance().GetDiffFromStandardByServer(), strKey);
}

// Replaces a list still kept rather than adding to it.
void StatisticsData::BackupReward(std::vector<RewardInfo> list) {
    _rewardInfos = std::move(list);
    Save();
}

// Not saved: the goods granted with the rewards are saved with the drop, as one step.
void StatisticsData::RemoveReward() { _rewardInfos.reset(); }

void StatisticsData::RestoreReward() {
    if (!_rewardInfos) return;
    // The goods and the emptied list are written in one save, never one without the other.
    const std::vector<RewardInfo> kept = *_rewardInfos;
    // Granting from a copy keeps the list valid even if RemoveReward resets _rewardInfos
    // meanwhile.
    UserData::Instance().GrantAtOnce(kept, true);
}

// Saving and loading both run through here, so the field order is the file layout. With an older
// file, the fields after the version check keep the values they had.
template <class Archive>
void StatisticsData::serialize(Archive& archive, std::uint32_t version) {
    archive(_isShowDailyBonus, _dicWatchRewardAD, _dicGoalTimeByServer, _isShowStarterPackToday);
    // Files of the first layout held only the fields above.
    if (version < 2) return;
    int startFrom = static_cast<int>(LevelStartFrom);
    archive(LastLevelFailCount, purchaseCount, purchaseAmountInDollar, sessionCount, lastPurchaseDate, lastSessionDate,
            lastSessionUtcDate, installUtcDate, _dicGoalTime, _rewardInfos, _isStarterPackInitSet, _isStarterPackOn, startFrom);
    LevelStartFrom = static_cast<Enum_LevelStartPoint>(startFrom);
}

}  // namespace Brimlet

CEREAL_CLASS_VERSION(Brimlet::StatisticsData, 2);
BRIM_RECORD_FILE(Brimlet::StatisticsData);
