/*
 * Owns the player's records and handles opening them, replacing them with a received copy,
 * granting goods into them and saving them. _listData names the records that belong to a save, and
 * SaveAllToLocal stages them in one journal that is committed as a whole. While saves are held,
 * requests are only remembered, and the last release runs a single save for them. Task lookups
 * pick the special or the ordinary record by "sp_" in the id.
 */
#include "userdata/UserData.h"

#include <algorithm>
#include <climits>

#include "userdata/ClampToInt.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/Utils.h"
#include "foundation/YieldInstructionCache.h"
#include "platform/DeviceInfo.h"
#include "foundation/BrimSDK.h"
#include "userdata/BoosterItemManager.h"
#include "userdata/LifeManager.h"
#include "userdata/ObserverManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/RecordJournal.h"
#include "userdata/SaveData.h"
#include "userdata/UnlimitedLifeSystem.h"
#include "tables/TableManager.h"

namespace Brimlet {
namespace {

// Now on the device's wall clock, counted in seconds since 1970 as if that clock were UTC.
int64_t LocalWallSeconds() {
    // tm_gmtoff is the offset east of UTC in seconds: at UTC+1, 1000000 becomes 1003600.
    const int64_t utc = Utils::GetCurrentTimeSecondFromEpoch64();
    return utc + Utils::ToLocalTime(utc).tm_gmtoff;
}

}  // namespace

// Default records fill the pointers from the start, so none of them is null before Initialize
// runs.
UserData::UserData()
    : _commonData(std::make_shared<CommonData>()),
      _taskData(std::make_shared<TaskData>()),
      _specialTaskData(std::make_shared<SpecialTaskData>()),
      _itemUserData(std::make_shared<ItemUserData>()),
      _piggyBankData(std::make_shared<Brimlet::PiggyBankData>()),
      _statistics(std::make_shared<StatisticsData>()),
      _upgradeQuestData(std::make_shared<UpgradeQuestData>()) {}

void UserData::Initialize() {
    currentOngoingTask = DoneTask();
    _secondsFrom19700101ByServer = ClampToInt(LocalWallSeconds());
    _listData.clear();
    // A hold or a save request left over from an earlier start-up must not carry into this one.
    _nSaveHolds = 0;
    _bSaveAsked = false;
    // Runs ahead of the first open, so that records are read only after the replay is done.
    RecordJournal::Replay();
    // A record made fresh while the others are being opened saves itself alone: it holds only
    // its defaults, and the others are not all open yet.
    _bOpening = true;

    Initialize(_commonData);
    Initialize(_taskData);
    Initialize(_upgradeQuestData);

    _itemUserData = std::make_shared<ItemUserData>();
    // This record is not listed here; SaveAllToLocal and Holds each name it separately.
    _itemUserData->InitItemUserData();

    _piggyBankData = std::make_shared<Brimlet::PiggyBankData>();
    _piggyBankData->InitPiggyBankData();
    _listData.push_back(_piggyBankData);

    Initialize(_specialTaskData);
    Initialize(_statistics);

    episode = _commonData->highestEpisode;
    // Resets parts of the statistics, so it has to wait until that record is open.
    CheckToday();
    _bOpening = false;

    // A second start-up replaces the clock's routine instead of running two.
    BrimSDK* sdk = BrimSDK::Instance();
    sdk->StopRoutine(_serverClockRoutine);
    _serverClockRoutine = sdk->StartRoutine(CountServerSeconds());
}

rt::Routine UserData::CountServerSeconds() {
    for (;;) {
        // Stops at INT_MAX, since a signed overflow would be undefined. The count goes by
        // one-second waits and doesn't read the clock again, so a later change of the device's
        // clock doesn't move it.
        if (_secondsFrom19700101ByServer < INT_MAX) ++_secondsFrom19700101ByServer;
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
    }
}

// A null member leaves the current record in place. The others are taken over by pointer, so
// saveData and the user data then share the same objects.
void UserData::SetDatas(const SaveData& saveData) {
    if (saveData.CommonData) {
        // The common record decides whether the list is rebuilt; clearing it keeps replaced
        // records out of later saves.
        _listData.clear();
        _commonData = saveData.CommonData;
        _listData.push_back(_commonData);
    }
    if (saveData.TaskData) {
        _taskData = saveData.TaskData;
        _listData.push_back(_taskData);
    }
    if (saveData.SpecialTaskData) {
        _specialTaskData = saveData.SpecialTaskData;
        _listData.push_back(_specialTaskData);
    }
    if (saveData.ItemUserData) {
        _itemUserData = saveData.ItemUserData;
        _listData.push_back(_itemUserData);
    }
    if (saveData.CommonData) {
        // The records the server does not carry stay listed, so this session's changes to them
        // are saved too.
        _listData.push_back(_upgradeQuestData);
        _listData.push_back(_piggyBankData);
        _listData.push_back(_statistics);
    }
}

void UserData::SaveAllToLocal() {
    if (_nSaveHolds > 0) {
        // Only notes the request; ReleaseSaves carries it out.
        _bSaveAsked = true;
        return;
    }
    _bSaveAsked = false;
    RecordJournal journal;
    for (const auto& data : _listData) {
        if (data) data->Stage(journal);
    }
    // The owned items change with every grant, so they are part of every save.
    if (std::find(_listData.begin(), _listData.end(), _itemUserData) == _listData.end()) _itemUserData->Stage(journal);
    // The preferences join the same journal before the commit, so they are written along with the
    // records.
    journal.TakePrefs();
    journal.Commit();
}

// With two nested holds, a save asked for inside runs at the second release. The count never drops
// below zero, so a surplus release does no harm to later holds.
void UserData::ReleaseSaves() {
    if (_nSaveHolds > 0) --_nSaveHolds;
    if (_nSaveHolds == 0 && _bSaveAsked) SaveAllToLocal();
}

bool UserData::Holds(const IData& record) const {
    if (_bOpening) return false;
    // Compares addresses, not contents: a record that has since been replaced is no longer held
    // and cannot trigger a save of the current ones.
    return &record == _itemUserData.get() ||
           std::any_of(_listData.begin(), _listData.end(), [&](const auto& data) { return data.get() == &record; });
}

namespace detail {
// False leaves the saving to the caller. True means that all records were saved, or that the save
// waits for a hold to end.
bool SaveWithAllRecords(const IData& record) {
    UserData& user = UserData::Instance();
    if (!user.Holds(record)) return false;
    user.SaveAllToLocal();
    return true;
}
}  // namespace detail

// Changes the balances and tells the listeners but asks for no save itself; GrantAtOnce wraps it
// with one.
void UserData::AddGoods(GoodsType eType, int quantity) {
    using E = GoodsType;
    switch (eType) {
        case E::JEWEL:
            commonData().Sum(E_Goods::JEWEL, quantity);
            // Notified after the sum, so observers that read the balance see the new one.
            ObserverManager::Instance().jewel().Notify();
            break;
        case E::CASH:
            commonData().Sum(E_Goods::CASH, quantity);
            ObserverManager::Instance().cash().Notify();
            break;
        case E::COIN:
            commonData().Sum(E_Goods::COIN, quantity);
            ObserverManager::Instance().coin().Notify();
            break;
        case E::BOOSTER1: itemUserData().OnGetItem(21, quantity); break;
        case E::BOOSTER2: itemUserData().OnGetItem(22, quantity); break;
        case E::BOOSTER3: itemUserData().OnGetItem(23, quantity); break;
        case E::INGAME_BOOSTER1:
            itemUserData().OnGetItem(11, quantity);
            INGAME_ITEMS_GRANTED.Raise();
            break;
        case E::INGAME_BOOSTER2:
            itemUserData().OnGetItem(12, quantity);
            INGAME_ITEMS_GRANTED.Raise();
            break;
        case E::LIFE: LifeManager::Instance()->Increase(quantity); break;
        // The quantity is in seconds here, not a count: 1800 adds half an hour.
        case E::LIFE_FINITE: UnlimitedLifeSystem::AddTime(quantity); break;
        case E::BOOSTER1_FINITE: BoosterItemManager::Instance()->AddUnlimitedTime(0, quantity); break;
        case E::BOOSTER2_FINITE: BoosterItemManager::Instance()->AddUnlimitedTime(1, quantity); break;
        case E::BOOSTER3_FINITE: BoosterItemManager::Instance()->AddUnlimitedTime(2, quantity); break;
        // Nothing is added for this kind; the case only names it as handled.
        case E::NO_ADS: break;
    }
}

// Dropping the pending reward and adding the goods share one hold, so no save in between can store
// one without the other.
void UserData::GrantAtOnce(const std::vector<RewardInfo>& goods, bool bDropPending) {
    HoldSaves();
    if (bDropPending) statistics().RemoveReward();
    for (const RewardInfo& info : goods) AddGoods(info.eType, info.quantity);
    // Under the hold this only records the request, and ReleaseSaves below does the writing.
    // Inside an outer hold it waits for that one too.
    SaveAllToLocal();
    ReleaseSaves();
}

void UserData::CheckToday() {
    const std::tm now = Utils::ToLocalTime(Utils::GetCurrentTimeSecondFromEpoch64());
    // tm_mon counts from 0, hence the 1 added: 5 March gives "0305".
    const std::string today = Format("{0:D2}{1:D2}", now.tm_mon + 1, now.tm_mday);
    // The default "0000" matches no real day, so a first run goes on to the daily resets.
    if (today == PlayerPrefsManager::GetString(PlayerPrefsManager::TODAY_DATE, "0000")) return;
    PlayerPrefsManager::SetString(PlayerPrefsManager::TODAY_DATE, today);
    statistics().ClearWatchRewardAD();
    statistics().ResetShowStarterPack();
}

int UserData::GetDiffFromStandard() const { return ClampToInt(LocalWallSeconds() - kDateTimeStandard); }

// "0" stands for no stored id. onComplete is called before this returns, whether or not an id was
// found.
void UserData::AdIdSaveToLocal(std::function<void()> onComplete) {
    const std::string stored = PlayerPrefsManager::GetString(PlayerPrefsManager::AD_ID, "0");
    if (stored == "0" && deviceInfo) {
        const std::string id = deviceInfo->AdvertisingId();
        // An empty id is not stored, so a later call asks the platform again.
        if (id.empty()) {
            Debug::LogError("The platform gave no advertising id");
        } else {
            PlayerPrefsManager::SetString(PlayerPrefsManager::AD_ID, id);
            adId = id;
        }
    } else if (stored != "0") {
        adId = stored;
    }
    if (onComplete) onComplete();
}

std::string UserData::GetAdId() {
    if (!adId.empty()) return adId;
    AdIdSaveToLocal({});
    return {};
}

std::string UserData::GetDeviceID() { return deviceInfo ? deviceInfo->DeviceId() : std::string(); }

ITaskData& UserData::GetTaskData(const std::string& strTaskId) {
    // Matches "sp_" anywhere in the id, not just at its start; IsTaskDone and GetVestoraWay apply
    // the same test and must stay in step.
    if (strTaskId.find("sp_") != std::string::npos) return specialTaskData();
    return taskData();
}

// Walks all episodes of the chosen record and compares each task's own id, not its key in the
// dictionary. An empty id or a missing record counts as not done.
bool UserData::IsTaskDone(const std::string& strTaskId) const {
    if (strTaskId.empty()) return false;
    const auto done = [&](const auto& record) {
        if (!record) return false;
        for (const auto& [episode, dic] : record->doneTaskList)
            for (const auto& [key, task] : dic)
                if (task.id == strTaskId) return true;
        return false;
    };
    return strTaskId.find("sp_") != std::string::npos ? done(_specialTaskData) : done(_taskData);
}

// Special tasks get the fixed value without a table lookup. For other ids a missing row is logged
// and gives -1.
int UserData::GetVestoraWay(const std::string& strTaskId) const {
    constexpr int kAdd = 2;
    if (strTaskId.find("sp_") != std::string::npos) return kAdd;
    if (const Table_episode_propRow* row = TableManager::Instance()->Getepisode_propRow(strTaskId)) return row->vestora_way;
    Debug::LogError("GetVestoraWay: no prop row for task " + strTaskId);
    return -1;
}

// Goes by the tables, not by "sp_": the special one is asked first, so its row wins if both hold
// the id.
int UserData::GetSlotType(const std::string& strTaskId) const {
    const TableManager& tables = *TableManager::Instance();
    if (const Table_episode_special_propRow* row = tables.Getepisode_special_propRow(strTaskId)) return row->slot_type;
    if (const Table_episode_propRow* row = tables.Getepisode_propRow(strTaskId)) return row->slot_type;
    Debug::LogError("GetSlotType: no prop row for task " + strTaskId);
    return -1;
}

}  // namespace Brimlet
