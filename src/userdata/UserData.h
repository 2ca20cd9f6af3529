// The root of the player's data in memory: opens every record at start-up, grants goods of
// every kind, resets the daily counters once per calendar day, keeps a seconds clock in step
// with the server and writes the records on request.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "runtime/Event.h"
#include "runtime/Routine.h"
#include "userdata/CommonData.h"
#include "userdata/DoneTask.h"
#include "userdata/GoodsType.h"
#include "userdata/IData.h"
#include "userdata/ITaskData.h"
#include "userdata/ItemUserData.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PiggyBankData.h"
#include "userdata/SpecialTaskData.h"
#include "userdata/StatisticsData.h"
#include "userdata/TaskData.h"
#include "userdata/UpKeepData.h"
#include "userdata/UpgradeQuestData.h"

namespace platform {
class DeviceInfo;
}

namespace Brimlet {

class SaveData;

class UserData : public Singleton<UserData> {
public:
    /// 2020-01-01 00:00 on the device's wall clock, as seconds of that clock since 1970.
    static constexpr int64_t kDateTimeStandard = 1577836800;

    UserData();

    DoneTask currentOngoingTask;
    std::string idForCompleteAni;
    std::string adId;
    int enterEpisode = 0;
    int downloadEpisodeAfterEnterEpisode = 0;
    /// The episode the lobby shows.
    int episode = 0;

    /// Where the advertising and device ids come from; without one they are unknown.
    static inline platform::DeviceInfo* deviceInfo = nullptr;

    /// Opens every record (start-up, once both user ids are set).
    void Initialize();
    /// Opens a stored record, or makes a fresh one when none can be read; then completes it and
    /// lists it for saving.
    template <class T>
    void Initialize(std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        if (!LocalDataManager::Instance().Open(*record)) {
            record = std::make_shared<T>();
            record->FirstLaunch();
        }
        record->Initialize();
        _listData.push_back(record);
    }

    /// Takes the server's copies of the records it carries (the first launch).
    void SetDatas(const SaveData& saveData);
    /// Writes every listed record, the owned items and the goods preferences as one step (a
    /// journal, RecordJournal.h). While a grant holds the saves, the save waits for its end.
    void SaveAllToLocal();
    /// A grant whose goods arrive over several moments holds the saves until every part of it
    /// is in memory, so no save writes half of it; the last release saves when one was asked.
    void HoldSaves() { ++_nSaveHolds; }
    void ReleaseSaves();
    /// The record is one of the records held here (and they are all open).
    bool Holds(const IData& record) const;
    /// The one grant of goods of every kind.
    void AddGoods(GoodsType eType, int quantity);
    /// Raised after in-level items are granted, so the puzzle's item bar shows the new counts.
    rt::Event<> INGAME_ITEMS_GRANTED;
    /// Grants the goods and saves them in one step; with `bDropPending` the pending rewards are
    /// dropped in the same step (they are the goods being granted).
    void GrantAtOnce(const std::vector<RewardInfo>& goods, bool bDropPending);
    /// Once per start: on a new calendar day the daily counters are reset.
    void CheckToday();

    /// Seconds from 2020-01-01 to now on the device's wall clock.
    int GetDiffFromStandard() const;
    /// The server clock, seconds since 1970.
    int GetDiffFromStandardByServer() const { return _secondsFrom19700101ByServer; }
    void SetNowByServer(int seconds) { _secondsFrom19700101ByServer = seconds; }

    /// Reads the stored advertising id, asking the platform for it when none is stored;
    /// `onComplete` (may be empty) runs once in every case.
    void AdIdSaveToLocal(std::function<void()> onComplete);
    std::string GetAdId();
    std::string GetDeviceID();

    static std::string GetPlatform() { return "android"; }
    static std::string GetPlatformTealfox() { return "android"; }
    static std::string GetMobilePlatform() { return "Mobile Android"; }

    /// The special-task record for an id containing "sp_", else the task record.
    ITaskData& GetTaskData(const std::string& strTaskId);
    /// The task is in a done dictionary of its task record; false before the records are open.
    bool IsTaskDone(const std::string& strTaskId) const;
    /// 2 (an addition) for a special task, else the way of the task's prop row; -1 and an error
    /// for a task the tables do not know (an id from an older save).
    int GetVestoraWay(const std::string& strTaskId) const;
    /// The slot of the task's special-prop or prop row; -1 and an error when neither has it.
    int GetSlotType(const std::string& strTaskId) const;

    CommonData& commonData() { return *_commonData; }
    TaskData& taskData() { return *_taskData; }
    SpecialTaskData& specialTaskData() { return *_specialTaskData; }
    ItemUserData& itemUserData() { return *_itemUserData; }
    Brimlet::PiggyBankData& PiggyBankData() { return *_piggyBankData; }
    StatisticsData& statistics() { return *_statistics; }
    UpgradeQuestData& upgradeQuestData() { return *_upgradeQuestData; }
    /// Never made: always empty.
    UpKeepData* upKeepData() { return _upKeepData.get(); }

    const std::shared_ptr<CommonData>& commonDataPtr() const { return _commonData; }
    const std::shared_ptr<TaskData>& taskDataPtr() const { return _taskData; }
    const std::shared_ptr<SpecialTaskData>& specialTaskDataPtr() const { return _specialTaskData; }
    const std::shared_ptr<ItemUserData>& itemUserDataPtr() const { return _itemUserData; }
    /// The records SaveAllToLocal writes, in order.
    const std::vector<std::shared_ptr<IData>>& listData() const { return _listData; }

private:
    rt::Routine CountServerSeconds();

    std::shared_ptr<CommonData> _commonData;
    std::shared_ptr<TaskData> _taskData;
    std::shared_ptr<SpecialTaskData> _specialTaskData;
    std::shared_ptr<ItemUserData> _itemUserData;
    std::shared_ptr<Brimlet::PiggyBankData> _piggyBankData;
    std::shared_ptr<StatisticsData> _statistics;
    std::shared_ptr<UpgradeQuestData> _upgradeQuestData;
    std::shared_ptr<UpKeepData> _upKeepData;
    std::vector<std::shared_ptr<IData>> _listData;
    int _secondsFrom19700101ByServer = 0;
    rt::RoutineHandle _serverClockRoutine;
    int _nSaveHolds = 0;
    bool _bSaveAsked = false;
    bool _bOpening = false;
};

}  // namespace Brimlet
