// Countdown timers that outlive the app losing focus and being closed: an integer id with
// seconds left. While focused they count down once per interval; on focus loss they are saved
// with the time, and on focus gain (or the next launch) read back and reduced by the time that
// passed.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SerializableList.h"
#include "foundation/SingletonForGameObject.h"
#include "foundation/TimerItem.h"
#include "runtime/Event.h"
#include "runtime/Routine.h"
#include "foundation/BrimSDK.h"
#include "userdata/RecordTypeName.h"

namespace Brimlet {

class TimerManager : public SingletonForGameObject<TimerManager> {
public:
    void BrimAwake() override;
    void Term() override;

    /// Starts a timer; a negative or used id is refused with an error.
    void Regist(int nID_, float nRemainSeconds_);
    void Unregist(int nID_);
    void ReleaseAtPool(int nID_);
    void Modify(int nID_, float nRemainSeconds_);
    /// 0 for an id not in use.
    float GetRemainSeconds(int nID_) const;
    bool IsUse(int nID_) const { return Find(nID_) != nullptr; }

    /// (Re)starts the tick when a timer is in use; the start takes one interval at once.
    bool StartTimer();
    void StopTimer();
    void StartSafety();
    void SetInterval(float nInterval_) { _nInterval = nInterval_; }
    /// Seconds between two ticks of the timers.
    float interval() const { return _nInterval; }

    /// Saves on the next frame, once for every change made in this one.
    void SaveToLocalPreventDuplicate();
    void SaveToLocal();
    void OnApplication(BrimSDK::E_Application eApplication_);
    void OnFocusOut();
    bool isReady() const { return _bReady; }

    /// "{0:D2}:{1:D2}", minutes not limited to 59.
    static std::string GetRemainMMSS(int remainSeconds);
    /// Under an hour as GetRemainMMSS, else whole hours and the localised hour unit.
    static std::string GetRemainMMSSOrHour(int remainSeconds);
    /// Whole minutes and the minute unit under an hour, else whole hours and the hour unit.
    static std::string GetRemainHourMin(int remainSeconds);
    /// "{0:D2}:{1:D2}:{2:D2}"; whole days are not shown.
    static std::string GetRemainHHMMSS(double nRemainSeconds_);

private:
    using Item = std::shared_ptr<TimerItem>;

    TimerItem* Find(int nID_) const;
    void Add(int nID_, float nRemainSeconds_);
    rt::Routine Tick();
    void StartRestore();
    static rt::Routine Restore(rt::Handle<TimerManager> self);
    void RestoreFromStore();

    std::vector<Item> _listTimerItemPool;
    /// In use, in the order they were added.
    std::vector<Item> _dicTimerItemUse;
    SerializableList<TimerItem> _listTimerItemSaved;
    float _nInterval = 1.0f;
    rt::RoutineHandle _coroutineTimer;
    bool _bFocus = false;
    bool _bReady = false;
    bool _bSaving = false;
    rt::EventToken _applicationToken;
};

}  // namespace Brimlet

BRIM_RECORD_TYPE(Brimlet::DateTime);
BRIM_RECORD_TYPE(Brimlet::SerializableList<Brimlet::TimerItem>);
