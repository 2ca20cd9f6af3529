/*
 * Keeps the life count and the countdown that refills it. StartTimer stores the settings and waits
 * for the persistent timers; until they are ready, spending and granting only add up in a pending
 * amount. Once ready, the stored count and the pending amount are merged, and from then on each
 * change is written at once. The countdown runs while lives are missing, and
 * SetLifeAndRefreshSeconds turns an expired one into lives.
 */
#include "userdata/LifeManager.h"

#include <algorithm>
#include <cmath>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/BrimSDK.h"
#include "userdata/BalanceRange.h"
#include "userdata/ClampToInt.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/TimerManager.h"
#include "userdata/UnlimitedLifeSystem.h"

namespace Brimlet {

void LifeManager::StartTimer(int nMaxLife, float nChargeSeconds) {
    _nMaxLife = nMaxLife;
    // The negated comparison also catches NaN, which `nChargeSeconds <= 0.0f` would let through.
    if (!(nChargeSeconds > 0.0f)) {
        // The options are checked when they arrive; this keeps the refill's division sound anyway.
        Debug::LogError(Format("Seconds per life must be above 0, not {0}", nChargeSeconds));
        nChargeSeconds = 1200.0f;
    }
    _nChargeTotalSeconds = nChargeSeconds;
    BrimSDK::Instance()->StartRoutine(WaitForTimers(this));
}

// The wait can outlast the manager, so the routine holds a handle and tests it again after each
// frame before using the object.
rt::Routine LifeManager::WaitForTimers(rt::Handle<LifeManager> self) {
    while (self && !TimerManager::Instance()->isReady()) co_await rt::NextFrame{};
    if (self) self->OnTimersReady();
}

void LifeManager::OnTimersReady() {
    // Each StartTimer call starts its own wait; the guard lets only the first one to finish read
    // and merge the count.
    if (_bReady) return;
    _bReady = true;
    // With nothing stored the count starts at the maximum. A stored 3 with a pending -1 becomes 2,
    // and a sum below 0 becomes 0.
    const int64_t stored = PlayerPrefsManager::GetInt(PlayerPrefsManager::LIFE, _nMaxLife);
    _nCurrentLife = ClampToInt(std::max<int64_t>(0, stored + _nPendingLife));
    if (_nPendingLife != 0) WriteCount();
    _nPendingLife = 0;

    TimerManager* timers = TimerManager::Instance();
    if (_nCurrentLife < _nMaxLife) {
        // A lost countdown is replaced by one that is due at once.
        if (!timers->IsUse(TIMER_ID)) timers->Regist(TIMER_ID, GetNextChargeSeconds());
    } else {
        // A countdown kept from a run whose count has since been filled by a grant.
        timers->Unregist(TIMER_ID);
    }
    // This has to come after _bReady is set, or the refill would only mark itself as pending
    // again.
    if (_bRefreshPending) {
        _bRefreshPending = false;
        SetLifeAndRefreshSeconds();
    }
}

int LifeManager::MaxLifeKnown() const { return _nMaxLife > 0 ? _nMaxLife : GameConfig::option.MAX_LIFE; }

// Before the timers are ready this forms the same sum that OnTimersReady will, so pending grants
// and spending already show.
int LifeManager::currentLife() const {
    if (_bReady) return _nCurrentLife;
    const int64_t stored = PlayerPrefsManager::GetInt(PlayerPrefsManager::LIFE, MaxLifeKnown());
    return ClampToInt(std::max<int64_t>(0, stored + _nPendingLife));
}

void LifeManager::WriteCount() const { PlayerPrefsManager::SetInt(PlayerPrefsManager::LIFE, _nCurrentLife); }

void LifeManager::ReArm(float seconds) {
    TimerManager* timers = TimerManager::Instance();
    timers->Unregist(TIMER_ID);
    timers->Regist(TIMER_ID, seconds);
}

void LifeManager::Decrease(int nCount) {
    if (!_bReady) {
        _nPendingLife = ClampToInt(int64_t{_nPendingLife} - nCount);
        return;
    }
    const bool wasFull = _nCurrentLife >= _nMaxLife;
    if (_nCurrentLife >= 1) _nCurrentLife = ClampToInt(std::max<int64_t>(0, int64_t{_nCurrentLife} - nCount));
    // Only the step from full to below full starts a countdown. With a maximum of 5, going from 5
    // to 4 arms it; going from 4 to 3 leaves the running one alone, so the time already waited is
    // not lost; going from 7 to 6 needs none.
    if (wasFull && _nCurrentLife < _nMaxLife) ReArm(_nChargeTotalSeconds);
    WriteCount();
}

void LifeManager::Increase(int nCount) {
    if (!_bReady) {
        _nPendingLife = ClampToInt(int64_t{_nPendingLife} + nCount);
        return;
    }
    _nCurrentLife = AddToBalance(_nCurrentLife, nCount);
    WriteCount();
    TimerManager* timers = TimerManager::Instance();
    if (_nCurrentLife >= _nMaxLife) {
        // A countdown still running is kept, so a grant below the maximum does not push the next
        // life back.
        timers->Unregist(TIMER_ID);
    } else if (timers->GetRemainSeconds(TIMER_ID) <= 0.0f) {
        ReArm(_nChargeTotalSeconds);
    }
}

void LifeManager::SetLifeAndRefreshSeconds() {
    if (!_bReady) {
        _bRefreshPending = true;
        return;
    }
    if (_nCurrentLife >= _nMaxLife) return;
    const float t = GetNextChargeSeconds();
    if (t > 0.0f) return;

    // |floor(t / period)| lives, at least one: a countdown at exactly minus one period has
    // earned one, and the next one is a full period away.
    const float overdue = -t;
    // With 1200 seconds per life, 1 of 5 lives and a countdown at -3000, 3000 / 1200 is rounded up
    // to 3 lives, due at 0, 1200 and 2400 seconds past the end. The remaining 600 seconds become
    // an overflow of -600.
    int64_t due = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(overdue / _nChargeTotalSeconds)));
    float overflow = 0.0f;
    if (_nCurrentLife + due < _nMaxLife) {
        overflow = -std::fmod(overdue, _nChargeTotalSeconds);
    } else {
        // The gift is cut to the lives missing. The overflow stays 0, because no countdown follows
        // a full count.
        due = int64_t{_nMaxLife} - _nCurrentLife;
        if (due < 1) return;
    }
    Increase(ClampToInt(due));
    // Increase has just armed a whole countdown, since the old one had run out; this shortens it,
    // in the example above from 1200 to 600 seconds.
    if (overflow < 0.0f && _nCurrentLife < _nMaxLife) RefreshChargeSeconds(overflow);
}

void LifeManager::RefreshChargeSeconds(float nOverSeconds) {
    TimerManager::Instance()->Modify(TIMER_ID, _nChargeTotalSeconds + nOverSeconds);
}

float LifeManager::GetNextChargeSeconds() const { return TimerManager::Instance()->GetRemainSeconds(TIMER_ID); }

float LifeManager::GetRemainSecondsForLifeFull() const {
    // The running countdown brings one life, hence the -1. With 2 of 5 lives, 300 seconds left and
    // 1200 per life, the result is 300 + 2 * 1200 = 2700.
    return GetNextChargeSeconds() + _nChargeTotalSeconds * static_cast<float>(_nMaxLife - currentLife() - 1);
}

std::string LifeManager::GetParseMinSecString() const {
    // Rounded up as a whole, so 59.5 seconds read "01:00", never "00:60".
    const int seconds = std::max(0, ClampToInt(static_cast<int64_t>(std::ceil(std::max(0.0f, GetNextChargeSeconds())))));
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

bool LifeManager::isUnlimited() const { return _bReady && UnlimitedLifeSystem::IsAvailable(); }

bool LifeManager::CheckLifeAvailable() const { return isUnlimited() || currentLife() > 0; }

}  // namespace Brimlet
