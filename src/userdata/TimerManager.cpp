/*
 * Keeps the countdown timers as shared items in one in-use list, where a single tick routine takes
 * the interval off each of them while the app has focus. Changes to the set ask for a save one
 * frame later, while losing focus saves at once and stops the tick. On start-up and on focus gain
 * a restore routine waits for the store, takes the stored list out of it, subtracts the seconds
 * that passed and restarts the tick. Items that leave use go to a pool and are handed out again.
 */
#include "userdata/TimerManager.h"

#include <algorithm>
#include <cmath>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/Utils.h"
#include "foundation/YieldInstructionCache.h"
#include "tables/TableManager.h"
#include "userdata/LocalDataManager.h"
#include "userdata/RecordCodec.h"

namespace Brimlet {

void TimerManager::BrimAwake() {
    _listTimerItemPool.clear();
    _dicTimerItemUse.clear();
    _listTimerItemSaved.clear();
    // Unsubscribing first lets a repeated BrimAwake replace the handler instead of adding a second
    // one.
    BrimSDK::delegateApplication().Unsubscribe(_applicationToken);
    _applicationToken = BrimSDK::delegateApplication().Subscribe([this](BrimSDK::E_Application e) { OnApplication(e); });
    _bFocus = true;
    StartRestore();
}

void TimerManager::StartRestore() {
    // Hosted by the facade: during set-up this component is not active yet and can host nothing.
    BrimSDK::Instance()->StartRoutine(Restore(this));
}

void TimerManager::Term() {
    // The handler captures a bare `this`, so it has to be gone before the manager is.
    BrimSDK::delegateApplication().Unsubscribe(_applicationToken);
    _applicationToken = {};
}

// The pointer is borrowed from the in-use list. Don't keep it past a release, since the pooled
// item may come back as another timer.
TimerItem* TimerManager::Find(int nID_) const {
    auto it = std::find_if(_dicTimerItemUse.begin(), _dicTimerItemUse.end(), [&](const Item& i) { return i->id == nID_; });
    return it == _dicTimerItemUse.end() ? nullptr : it->get();
}

// Checks neither the sign of the id nor whether it is taken: both callers do that first.
void TimerManager::Add(int nID_, float nRemainSeconds_) {
    Item item;
    if (_listTimerItemPool.empty()) {
        item = std::make_shared<TimerItem>();
    } else {
        item = _listTimerItemPool.front();
        _listTimerItemPool.erase(_listTimerItemPool.begin());
    }
    item->id = nID_;
    item->remainSeconds = nRemainSeconds_;
    _dicTimerItemUse.push_back(std::move(item));
}

void TimerManager::Regist(int nID_, float nRemainSeconds_) {
    // Negative ids are ruled out because -1 marks an item that lies in the pool.
    if (nID_ < 0) {
        Debug::LogError("nID_ 파라미터를 음수로 세팅할 수 없습니다.");
        return;
    }
    if (IsUse(nID_)) {
        Debug::LogError(Format("{0}는 이미 사용하고 있는 id입니다. 다른 id를 설정해주세요.", nID_));
        return;
    }
    // Started before the new timer is added: the new one first loses an interval one tick later.
    if (_dicTimerItemUse.empty()) StartSafety();
    Add(nID_, nRemainSeconds_);
    SaveToLocalPreventDuplicate();
}

void TimerManager::Unregist(int nID_) {
    if (!IsUse(nID_)) return;
    ReleaseAtPool(nID_);
    SaveToLocalPreventDuplicate();
}

// Releases without saving; Unregist is the form that also asks for a save. The tick stops with the
// last timer in use.
void TimerManager::ReleaseAtPool(int nID_) {
    auto it = std::find_if(_dicTimerItemUse.begin(), _dicTimerItemUse.end(), [&](const Item& i) { return i->id == nID_; });
    if (it == _dicTimerItemUse.end()) return;
    (*it)->id = -1;
    // The pool takes its share of the item before the erase drops the list's own.
    _listTimerItemPool.push_back(*it);
    _dicTimerItemUse.erase(it);
    if (_dicTimerItemUse.empty()) StopTimer();
}

void TimerManager::Modify(int nID_, float nRemainSeconds_) {
    TimerItem* item = Find(nID_);
    if (!item) return;
    item->remainSeconds = nRemainSeconds_;
    SaveToLocalPreventDuplicate();
}

// The result can be negative: the tick goes on subtracting below zero, and an expired timer stays
// in use until it is released. IsUse tells an unknown id from a timer standing at 0.
float TimerManager::GetRemainSeconds(int nID_) const {
    const TimerItem* item = Find(nID_);
    return item ? item->remainSeconds : 0.0f;
}

bool TimerManager::StartTimer() {
    if (_dicTimerItemUse.empty()) return false;
    StartSafety();
    return true;
}

void TimerManager::StopTimer() {
    StopRoutine(_coroutineTimer);
    _coroutineTimer = {};
}

// Stopping first keeps a single tick alive; two at once would take the interval off twice.
void TimerManager::StartSafety() {
    StopTimer();
    _coroutineTimer = StartRoutine(Tick());
}

rt::Routine TimerManager::Tick() {
    for (;;) {
        if (_bFocus) {
            // Nothing suspends inside this loop, so no other routine can change the list during
            // it. Subtracting comes before the wait: at an interval of 1, a timer of 10 stands at
            // 9 right after a start.
            for (const Item& item : _dicTimerItemUse) item->remainSeconds -= _nInterval;
        }
        co_await YieldInstructionCache::WaitForSeconds(_nInterval);
    }
}

namespace {

// Holds a handle, not a pointer, because the manager may be gone by the next frame.
rt::Routine SaveNextFrame(rt::Handle<TimerManager> manager) {
    co_await rt::NextFrame{};
    if (manager) manager->SaveToLocal();
}

}  // namespace

// _bSaving stands for a save that is asked for but not yet run. Three Regist calls in one frame
// therefore write the store once. While the store is not ready the request is dropped.
void TimerManager::SaveToLocalPreventDuplicate() {
    if (!LocalDataManager::Instance().isReady() || _bSaving) return;
    _bSaving = true;
    BrimSDK::Instance()->StartRoutine(SaveNextFrame(this));
}

void TimerManager::SaveToLocal() {
    // Cleared at the start so that a later change can ask for the next save.
    _bSaving = false;
    LocalDataManager& store = LocalDataManager::Instance();
    // The time is written along with the list because RestoreFromStore measures the absence from
    // it.
    store.Write(DateTime{Utils::GetCurrentTimeSecondFromEpoch64()});
    _listTimerItemSaved.clear();
    for (const Item& item : _dicTimerItemUse) _listTimerItemSaved.push_back(*item);
    store.Write(_listTimerItemSaved);
}

void TimerManager::OnApplication(BrimSDK::E_Application eApplication_) {
    if (eApplication_ == BrimSDK::E_Application::FOCUS) {
        _bFocus = true;
        StartRestore();
        return;
    }
    // Each event other than FOCUS counts as leaving.
    OnFocusOut();
    _bFocus = false;
}

void TimerManager::OnFocusOut() {
    // With no store to write to, the tick is left running, and _bFocus makes it idle instead.
    if (!LocalDataManager::Instance().isReady()) return;
    SaveToLocal();
    StopTimer();
}

// Static and given a handle because the facade runs it, so it can outlast the manager. In that
// case it ends without restoring.
rt::Routine TimerManager::Restore(rt::Handle<TimerManager> self) {
    LocalDataManager& store = LocalDataManager::Instance();
    // Also waits for the manager to become active, so the tick it restarts can run on it.
    while (!store.isReady() || (self && !self->isActiveAndEnabled())) co_await rt::NextFrame{};
    if (self) self->RestoreFromStore();
}

void TimerManager::RestoreFromStore() {
    LocalDataManager& store = LocalDataManager::Instance();

    DateTime saved;
    SerializableList<TimerItem> stored;
    // Both records are needed; without either, the timers in memory stay as they are.
    if (store.Open(saved) && store.Open(stored)) {
        // Taking the list out of the store keeps a second restore from subtracting the same
        // absence again.
        store.Delete<SerializableList<TimerItem>>();
        // A clock set back since the save would make the timers grow: no time passed, then.
        const float elapsed = std::max(0.0f, static_cast<float>(Utils::GetCurrentTimeSecondFromEpoch64() - saved.utcSeconds));
        // Timers registered in this run and never saved are kept, after the stored ones.
        std::vector<Item> memoryOnly;
        for (const Item& item : _dicTimerItemUse) {
            if (std::none_of(stored.begin(), stored.end(), [&](const TimerItem& s) { return s.id == item->id; })) {
                memoryOnly.push_back(item);
            }
        }
        _dicTimerItemUse.clear();
        for (const TimerItem& s : stored) {
            // The in-use list was just cleared, so IsUse finds only entries stored earlier: of a
            // repeated id, the first one wins.
            if (s.id >= 0 && !IsUse(s.id)) Add(s.id, s.remainSeconds);
        }
        // Marks where the stored timers end, as those behind them were not away and must not lose
        // the elapsed time.
        const size_t storedCount = _dicTimerItemUse.size();
        _dicTimerItemUse.insert(_dicTimerItemUse.end(), memoryOnly.begin(), memoryOnly.end());
        if (!_dicTimerItemUse.empty()) {
            StartSafety();
            // With an interval of 1, a timer saved at 100 and restored 30 seconds later drops to
            // 99 by the start of the tick and to 69 here.
            for (size_t i = 0; i < storedCount; ++i) _dicTimerItemUse[i]->remainSeconds -= elapsed;
        }
        if (!memoryOnly.empty()) SaveToLocalPreventDuplicate();
    }
    // Set even when nothing was stored: it means that a restore was tried.
    _bReady = true;
}

// 3725 seconds give "62:05".
std::string TimerManager::GetRemainMMSS(int remainSeconds) {
    return Format("{0:D2}:{1:D2}", remainSeconds / 60, remainSeconds % 60);
}

namespace {
const std::string& LocalText(std::string_view id) { return TableManager::Instance()->GetstringtableRow(id)->GetLocalString(); }
}  // namespace

// 3599 gives "59:59", while 3600 gives 1 and the hour unit.
std::string TimerManager::GetRemainMMSSOrHour(int remainSeconds) {
    if (remainSeconds < 3600) return GetRemainMMSS(remainSeconds);
    return Format("{0}{1}", remainSeconds / 3600, LocalText("1001"));
}

std::string TimerManager::GetRemainHourMin(int remainSeconds) {
    if (remainSeconds < 3600) return Format("{0}{1}", remainSeconds / 60, LocalText("1000"));
    return Format("{0}{1}", remainSeconds / 3600, LocalText("1001"));
}

// Fractions are dropped and hours wrap at 24: 90061.9 seconds, a day and 1:01:01, give "01:01:01".
std::string TimerManager::GetRemainHHMMSS(double nRemainSeconds_) {
    const auto total = static_cast<int64_t>(nRemainSeconds_);
    return Format("{0:D2}:{1:D2}:{2:D2}", total / 3600 % 24, total / 60 % 60, total % 60);
}

}  // namespace Brimlet

CEREAL_CLASS_VERSION(Brimlet::TimerItem, 1);
CEREAL_CLASS_VERSION(Brimlet::DateTime, 1);
BRIM_RECORD_FILE(Brimlet::DateTime);
BRIM_RECORD_FILE(Brimlet::SerializableList<Brimlet::TimerItem>);
