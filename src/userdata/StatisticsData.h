// The player's statistics: rewarded-ad counts, the daily flags and the goals timed on the
// server clock.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "userdata/DataBase.h"

namespace Brimlet {

class StatisticsData : public DataBase<StatisticsData> {
public:
    static constexpr std::string_view kRecordName = "StatisticsData";

    bool isShowDailyBonus = false;

    void FirstLaunch() override {}
    void Initialize() override {}

    /// Raises the key's count and the common record's total.
    void AddWatchRewardAD(const std::string& strKey);
    int GetWatchADCount(const std::string& strKey);
    /// The daily reset: every count emptied, the daily bonus flag cleared.
    void ClearWatchRewardAD();

    bool isShowStarterPackToday() const { return _isShowStarterPackToday; }
    void SawStarterPackToday() { _isShowStarterPackToday = true; }
    void ResetShowStarterPack() { _isShowStarterPackToday = false; }

    /// The goal becomes the server clock plus the seconds.
    void SetGoalTimeByServer(const std::string& strKey, int nAddTime);
    /// Seconds from the server clock to the goal (negative once passed; a goal never set is 0).
    int GetRemainGoalTimeByServer(const std::string& strKey) const;

    template <class Archive>
    void serialize(Archive& archive, std::uint32_t version);

private:
    std::map<std::string, int> _dicWatchRewardAD;
    std::map<std::string, int> _dicGoalTimeByServer;
    bool _isShowStarterPackToday = false;
};

}  // namespace Brimlet
