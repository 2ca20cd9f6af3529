/*
 * Keeps the player's progress and balances and converts them to JSON for the save data and to an
 * archive for the record file. Sum, Consume and Set pick their field through Balance and clamp the
 * result. A coin payment for a task is noted by BackupConsumed and later settled by
 * RemoveConsumed, or by RestoreConsumed, which refunds it if the task is not done. Initialize
 * belongs after the record file is read, because it moves the legacy balances found there into the
 * current ones.
 */
#include "userdata/CommonData.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "userdata/BalanceRange.h"
#include "userdata/ClampToInt.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/RecordCodec.h"
#include "userdata/UserData.h"
#include "tables/TableManager.h"

namespace Brimlet {
namespace {

// A value beyond 32 bits saturates: 3000000000 is read as 2147483647.
int ReadInt32(const platform::Json& j, const char* key, int fallback) { return ClampToInt(platform::JsonInt(j, key, fallback)); }

}  // namespace

// Returns a pointer into this record so that callers can change the balance in place. HEART and
// unknown kinds give nullptr, which makes the callers ignore them.
int* CommonData::Balance(E_Goods eGoods) {
    switch (eGoods) {
        case E_Goods::COIN: return &_coinValue;
        case E_Goods::JEWEL: return &_jewelValue;
        case E_Goods::CASH: return &_cashValue;
        case E_Goods::HEART: break;
    }
    return nullptr;
}

void CommonData::Sum(E_Goods eGoods, int n) {
    if (int* balance = Balance(eGoods)) *balance = AddToBalance(*balance, n);
}

void CommonData::Consume(E_Goods eGoods, int n) {
    if (eGoods == E_Goods::COIN && coinSpentSound) coinSpentSound();
    // The subtraction is made in 64 bits, so no n can overflow it before clamping. Spending 300
    // from a balance of 100 leaves 0, so affordability has to be tested beforehand.
    if (int* balance = Balance(eGoods)) *balance = ClampBalance(int64_t{*balance} - n);
}

void CommonData::Set(E_Goods eGoods, int n) {
    if (int* balance = Balance(eGoods)) *balance = ClampBalance(n);
}

// Only notes the debt; the balance itself is not touched. There is room for one payment, so a
// second call replaces the first. A negative amount is stored as 0, which RestoreConsumed treats
// as nothing owed.
void CommonData::BackupConsumed(E_Goods eGoods, int n, const std::string& strTaskId) {
    if (eGoods != E_Goods::COIN) return;
    _consumedCoin = std::max(0, n);
    _consumedTaskId = strTaskId;
    PlayerPrefsManager::SetInt(PlayerPrefsManager::BACKUP_CONSUME_COIN, _consumedCoin);
}

void CommonData::RemoveConsumed(E_Goods eGoods) {
    if (eGoods != E_Goods::COIN) return;
    _consumedCoin = 0;
    _consumedTaskId.clear();
    PlayerPrefsManager::SetInt(PlayerPrefsManager::BACKUP_CONSUME_COIN, 0);
}

void CommonData::RestoreConsumed() {
    // The preference alone proves nothing: it is written before the reduced balance is saved.
    if (_consumedCoin > 0 && !UserData::Instance().IsTaskDone(_consumedTaskId)) Sum(E_Goods::COIN, _consumedCoin);
    // Cleared whether or not coins were given back, so that a second call cannot refund the same
    // payment again.
    RemoveConsumed(E_Goods::COIN);
}

void CommonData::AddWatchADCount() { watchADCount = CountUp(watchADCount); }

// Never lowers the value: after 7, a call with 3 leaves 7.
void CommonData::SetHighestEpisode(int nEpisode) { highestEpisode = std::max(highestEpisode, nEpisode); }

void CommonData::UpdateForLevelClear() {
    // With MAX_LEVEL 200, clearing level 200 gives 201; further calls leave it there, and
    // IsAbleToPlay is then false.
    if (level <= GameConfig::option.MAX_LEVEL) ++level;
}

bool CommonData::IsAbleToPlay() const { return level <= GameConfig::option.MAX_LEVEL; }

bool CommonData::IsAvailableTutorial(int eType) const {
    return std::find(tutorialWatchList.begin(), tutorialWatchList.end(), eType) == tutorialWatchList.end();
}

void CommonData::SetTutorialWatched(int eType) {
    // The test keeps each tutorial in the list at most once, however often this is called.
    if (IsAvailableTutorial(eType)) tutorialWatchList.push_back(eType);
}

// The string table is not loaded by this layer yet; its id stands for the name, as a missing
// row would.
void CommonData::SetDefaultName() {
    // Records opened before the tables (tools, tests) keep the id, which is the English text.
    const bool tablesLoaded = TableManager::HasInstance() && TableManager::Instance()->isLoadComplete();
    userName = tablesLoaded ? TableManager::Instance()->GetstringtableRow(GameConfig::CHARACTER_NAME)->GetLocalString()
                            : GameConfig::CHARACTER_NAME;
}

void CommonData::FirstLaunch() {
    tutorialWatchList.clear();
    uid = "N/A";
    isPurchased = false;
}

void CommonData::Initialize() {
    if (userName.empty()) SetDefaultName();
    for (auto [legacy, balance] : {std::pair{&_coin, &_coinValue}, {&_jewel, &_jewelValue}, {&_cash, &_cashValue}}) {
        // Resetting the legacy field to -1 below makes the takeover happen once; otherwise a later
        // call would overwrite coins earned or spent since.
        if (*legacy == -1) continue;
        *balance = *legacy;
        *legacy = -1;
    }
}

void CommonData::WriteJson(platform::Json& j) const {
    j["highestEpisode"] = highestEpisode;
    j["level"] = level;
    j["uid"] = uid;
    j["isFirstLaunch"] = isFirstLaunch;
    j["tutorialWatchList"] = tutorialWatchList;
    j["userName"] = userName;
    j["isReceivedUnlimitedLife"] = isReceivedUnlimitedLife;
    j["isShowStarterPack"] = isShowStarterPack;
    j["isPurchased"] = isPurchased;
    j["watchADCount"] = watchADCount;
    // These keys differ from the field names and must match those in ReadJson, or the balances
    // would not be found again.
    j["_coinObscured"] = _coinValue;
    j["_jewelObscured"] = _jewelValue;
    j["_cashObscured"] = _cashValue;
}

// Passes each current value as the fallback, so a key absent from the JSON leaves its field as it
// was.
void CommonData::ReadJson(const platform::Json& j) {
    highestEpisode = ReadInt32(j, "highestEpisode", highestEpisode);
    level = ReadInt32(j, "level", level);
    uid = platform::JsonString(j, "uid", uid);
    isFirstLaunch = platform::JsonBool(j, "isFirstLaunch", isFirstLaunch);
    // The list is replaced only when the JSON holds an array; elements that are not integers are
    // skipped.
    if (auto it = j.find("tutorialWatchList"); it != j.end() && it->is_array()) {
        tutorialWatchList.clear();
        for (const auto& v : *it) {
            if (v.is_number_integer()) tutorialWatchList.push_back(v.get<int>());
        }
    }
    userName = platform::JsonString(j, "userName", userName);
    isReceivedUnlimitedLife = platform::JsonBool(j, "isReceivedUnlimitedLife", isReceivedUnlimitedLife);
    isShowStarterPack = platform::JsonBool(j, "isShowStarterPack", isShowStarterPack);
    isPurchased = platform::JsonBool(j, "isPurchased", isPurchased);
    watchADCount = ReadInt32(j, "watchADCount", watchADCount);
    _coinValue = ReadInt32(j, "_coinObscured", _coinValue);
    _jewelValue = ReadInt32(j, "_jewelObscured", _jewelValue);
    _cashValue = ReadInt32(j, "_cashObscured", _cashValue);
}

template <class Archive>
void CommonData::serialize(Archive& archive, std::uint32_t version) {
    // Values are read back in the order they were written, so inserting or moving one would
    // misread existing files. New fields go behind a version test, as below.
    archive(highestEpisode, level, uid, isFirstLaunch, tutorialWatchList, userName, isReceivedUnlimitedLife,
            isShowStarterPack, isPurchased, watchADCount, _coinValue, _jewelValue, _cashValue, _coin, _jewel, _cash);
    // A version 1 record has no owed payment stored; the two fields then keep their defaults, 0
    // and empty, and nothing is refunded.
    if (version >= 2) archive(_consumedCoin, _consumedTaskId);
}

}  // namespace Brimlet

// The number written with new records and passed to serialize; raise it together with a new
// version test there.
CEREAL_CLASS_VERSION(Brimlet::CommonData, 2);
BRIM_RECORD_FILE(Brimlet::CommonData);
