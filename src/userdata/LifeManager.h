// The player's lives: spent at a level's start, given back at a clear, refilled one at a time by
// a persistent countdown up to the maximum. Grants may go past the maximum; no refill runs then.
// The count is stored in the preference "life_count".
#pragma once

#include <string>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace Brimlet {

class LifeManager : public SingletonForGameObject<LifeManager> {
public:
    /// The refill countdown's id among the persistent timers.
    static constexpr int TIMER_ID = 1999999997;

    /// Keeps the maximum and the seconds per life, then, once the persistent timers are ready,
    /// reads the stored count and arms the refill when lives are missing.
    void StartTimer(int nMaxLife, float nChargeSeconds);
    /// Spends lives, never below 0; the refill starts when the count drops from full.
    void Decrease(int nCount);
    /// Adds lives without a ceiling; the refill stops at the maximum.
    void Increase(int nCount);
    /// Gives the lives the refill countdown has earned, carrying the time beyond them into the
    /// next countdown.
    void SetLifeAndRefreshSeconds();
    /// The countdown becomes one life's seconds plus `nOverSeconds` (0 or negative).
    void RefreshChargeSeconds(float nOverSeconds);

    /// Seconds to the next life; 0 without a countdown.
    float GetNextChargeSeconds() const;
    float GetRemainSecondsForLifeFull() const;
    /// "MM:SS" of the seconds to the next life, rounded up to the whole second.
    std::string GetParseMinSecString() const;
    bool IsFreeChargeMax() const { return currentLife() >= _nMaxLife; }
    /// An unlimited period runs, or a life is left.
    bool CheckLifeAvailable() const;

    int currentLife() const;
    bool isUnlimited() const;
    bool isReady() const { return _bReady; }

private:
    static rt::Routine WaitForTimers(rt::Handle<LifeManager> self);
    void OnTimersReady();
    void ReArm(float seconds);
    void WriteCount() const;
    int MaxLifeKnown() const;

    float _nChargeTotalSeconds = 0.0f;
    int _nMaxLife = 0;
    int _nCurrentLife = 0;
    bool _bReady = false;
    /// Lives granted (or spent) before the stored count was read: added to it once it is, so a
    /// reward restored early at start-up never replaces the stored count.
    int _nPendingLife = 0;
    /// A refill asked for before the timers were ready runs once they are.
    bool _bRefreshPending = false;
};

}  // namespace Brimlet
