#include "userdata/StatisticsData.h"

#include <algorithm>
#include <climits>

#include "userdata/ClampToInt.h"
#include "userdata/RecordCodec.h"
#include "userdata/UserData.h"

namespace Brimlet {
void StatisticsData::AddWatchRewardAD(const std::string& strKey) {
    ++_dicWatchRewardAD[strKey];
    UserData::Instance().commonData().AddWatchADCount();
}

int StatisticsData::GetWatchADCount(const std::string& strKey) { return _dicWatchRewardAD[strKey]; }

void StatisticsData::ClearWatchRewardAD() {
    _dicWatchRewardAD.clear();
    isShowDailyBonus = false;
}

void StatisticsData::SetGoalTimeByServer(const std::string& strKey, int nAddTime) {
    _dicGoalTimeByServer[strKey] = ClampToInt(int64_t{UserData::Instance().GetDiffFromStandardByServer()} + nAddTime);
}

int StatisticsData::GetRemainGoalTimeByServer(const std::string& strKey) const {
    const auto it = _dicGoalTimeByServer.find(strKey);
    const int goal = it == _dicGoalTimeByServer.end() ? 0 : it->second;
    return ClampToInt(int64_t{goal} - UserData::Instance().GetDiffFromStandardByServer());
}

template <class Archive>
void StatisticsData::serialize(Archive& archive, std::uint32_t) {
    archive(isShowDailyBonus, _dicWatchRewardAD, _dicGoalTimeByServer, _isShowStarterPackToday);
}

}  // namespace Brimlet

CEREAL_CLASS_VERSION(Brimlet::StatisticsData, 1);
BRIM_RECORD_FILE(Brimlet::StatisticsData);
