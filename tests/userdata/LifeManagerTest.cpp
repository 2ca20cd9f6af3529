/*
 * Checks how lives are spent, granted and refilled by a countdown, including time spent with the
 * app closed. The count is kept in the preferences and the countdown in TimerManager, and
 * LifeManager joins them once StartTimer has been called and a frame has run. Passing time alone
 * adds no life: SetLifeAndRefreshSeconds turns an elapsed countdown into lives. Unlimited lives
 * are a separate period on the server clock that allows play even at zero lives.
 */
#include "userdata/LifeManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "UserDataFixture.h"
#include "userdata/BalanceRange.h"
#include "userdata/TimerManager.h"
#include "userdata/UnlimitedLifeSystem.h"

namespace {

using Brimlet::LifeManager;
using Brimlet::PlayerPrefsManager;
using Brimlet::TimerManager;
using Brimlet::UnlimitedLifeSystem;
using Brimlet::UserData;

constexpr int kTimer = LifeManager::TIMER_ID;

class LifeManagerTest : public brimtest::UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        Launch();
    }
    /// The start-up steps that lives depend on: focus, the records, the persistent timers.
    void Launch() {
        // The order matters: the records are opened before the timers are created, and a frame
        // then lets the timers become ready. One test below repeats these steps without the timers
        // to check the waiting.
        Brimlet::BrimSDK::Instance();
        engine().NotifyFocus(false);
        engine().NotifyFocus(true);
        UserData::Instance().Initialize();
        TimerManager::Instance();
        AdvanceFrames(1);
    }
    /// Closes the app, waits `away` seconds and starts it again.
    void Relaunch(int64_t away = 0) {
        // Focus goes first, as when a player leaves the app. The clock moves between quitting and
        // launching, so the saved timers see the whole gap as time away.
        engine().NotifyFocus(false);
        UserDataFixture::Relaunch();  // the timers are saved as the engine quits
        now += away;
        Launch();
    }
    LifeManager& Lives() { return *LifeManager::Instance(); }
    TimerManager& Timers() { return *TimerManager::Instance(); }
    void StartLives() {
        // Five lives at most and 1200 seconds for one. The manager becomes ready during the frame,
        // not within the call.
        Lives().StartTimer(5, 1200.0f);
        AdvanceFrames(1);
        ASSERT_TRUE(Lives().isReady());
    }
    // Empty when no countdown is running. A countdown that stands at 0 or below still has a value,
    // so EXPECT_FALSE on the result means that the timer is gone.
    std::optional<float> Countdown() {
        if (!Timers().IsUse(kTimer)) return std::nullopt;
        return Timers().GetRemainSeconds(kTimer);
    }
};

TEST_F(LifeManagerTest, AFirstStartIsFullWithoutACountdown) {
    StartLives();
    EXPECT_EQ(Lives().currentLife(), 5);
    EXPECT_TRUE(Lives().IsFreeChargeMax());
    EXPECT_FALSE(Countdown());
    EXPECT_TRUE(problems().empty());
}

TEST_F(LifeManagerTest, TheCountdownStartsWhenACountDropsFromFull) {
    StartLives();
    Lives().Decrease(1);
    EXPECT_EQ(Countdown(), 1200.0f);
    Advance(100.0);
    Lives().Decrease(1);
    EXPECT_EQ(Countdown(), 1100.0f) << "spending again does not restart it";
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::LIFE), 3);

    Lives().Increase(2);
    EXPECT_FALSE(Countdown()) << "full again";
    Lives().Increase(3);
    EXPECT_EQ(Lives().currentLife(), 8) << "grants go past the maximum";
    Lives().Increase(INT_MAX);
    EXPECT_EQ(Lives().currentLife(), Brimlet::kBalanceLimit) << "but not past the limit";
    // Brings the count to 8, above the maximum. A refill must neither cut it back to 5 nor start a
    // countdown.
    Lives().Decrease(Brimlet::kBalanceLimit - 8);
    Lives().SetLifeAndRefreshSeconds();
    EXPECT_EQ(Lives().currentLife(), 8);
    EXPECT_FALSE(Countdown());

    Lives().Decrease(8);
    Lives().Decrease(1);
    EXPECT_EQ(Lives().currentLife(), 0) << "never below zero";
    EXPECT_FALSE(Lives().CheckLifeAvailable());
}

TEST_F(LifeManagerTest, TheRefillGivesTheEarnedLivesAndCarriesTheRest) {
    struct Case {
        int count;
        float countdown;
        int expectedCount;
        std::optional<float> expectedCountdown;
    };
    const Case cases[] = {
        {4, 0.0f, 5, std::nullopt},
        {3, 0.0f, 4, 1200.0f},
        {1, -1300.0f, 3, 1100.0f},
        {3, -5000.0f, 5, std::nullopt},
        {2, 300.0f, 2, 300.0f},
        // At exactly one period past 0 one life is earned, and the next is a whole period away.
        {1, -1200.0f, 2, 1200.0f},
        {1, -2400.0f, 3, 1200.0f},
    };
    StartLives();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " lives, countdown " << c.countdown);
        // Goes above the maximum first, so that the drop to the wanted count starts a countdown
        // afresh. Modify then has a running timer to change, whatever the previous case left
        // behind.
        Lives().Increase(10);
        Lives().Decrease(Lives().currentLife() - c.count);
        Timers().Modify(kTimer, c.countdown);
        Lives().SetLifeAndRefreshSeconds();
        EXPECT_EQ(Lives().currentLife(), c.expectedCount);
        // No frame runs inside the loop, so the countdown can be compared exactly.
        EXPECT_EQ(Countdown(), c.expectedCountdown);
    }
}

TEST_F(LifeManagerTest, LivesRefillWhileTheAppIsClosed) {
    StartLives();
    Lives().Decrease(4);
    Advance(200.0);
    Relaunch(1300);  // about 1000 seconds were left, so one life and about 900 towards the next
    StartLives();
    // 1000 - 1300 = -300. It is still negative here, which shows that starting the lives does not
    // refill by itself.
    const float overdue = Countdown().value();
    EXPECT_NEAR(overdue, -300.0f, 1.0f);
    Lives().SetLifeAndRefreshSeconds();
    EXPECT_EQ(Lives().currentLife(), 2);
    // One life is earned, and the 300 seconds already gone count towards the next, leaving about
    // 900.
    EXPECT_EQ(Countdown(), 1200.0f + overdue);

    // Three hours are 10800 seconds, more than enough for the three missing lives.
    Relaunch(3 * 3600);
    StartLives();
    Lives().SetLifeAndRefreshSeconds();
    EXPECT_EQ(Lives().currentLife(), 5);
    EXPECT_FALSE(Countdown());
}

TEST_F(LifeManagerTest, ARefillAskedBeforeTheTimersAreReadyRunsOnceTheyAre) {
    StartLives();
    Lives().Decrease(2);
    engine().NotifyFocus(false);
    // Uses the fixture's own restart, because this class's Relaunch would create the timers at
    // once.
    UserDataFixture::Relaunch();
    now += 1200;
    UserData::Instance().Initialize();
    Lives().StartTimer(5, 1200.0f);
    // The timers do not exist yet, so the request has to be remembered rather than dropped or run
    // on an unread count.
    Lives().SetLifeAndRefreshSeconds();
    EXPECT_FALSE(Lives().isReady());
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::LIFE), 3) << "nothing written before the count is read";
    TimerManager::Instance();
    AdvanceFrames(2);
    // The full 1200 seconds passed while closed, which gives one life, 3 to 4, and about a whole
    // period until the next.
    EXPECT_EQ(Lives().currentLife(), 4);
    EXPECT_NEAR(Countdown().value(), 1200.0f, 1.0f);
}

TEST_F(LifeManagerTest, ALifeGrantedBeforeTheCountIsReadAddsToTheStoredCount) {
    PlayerPrefsManager::SetInt(PlayerPrefsManager::LIFE, 2);
    // StartLives has not run in this test, so the grant has to take in the stored 2. Starting
    // afterwards must not add it a second time.
    Lives().Increase(1);  // a reward restored at start-up
    EXPECT_EQ(Lives().currentLife(), 3);
    StartLives();
    EXPECT_EQ(Lives().currentLife(), 3);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::LIFE), 3);

    // Without a stored count the player is full, and the grant comes on top.
    PlayerPrefsManager::DeleteKey(PlayerPrefsManager::LIFE);
    Relaunch();
    Lives().Increase(1);
    StartLives();
    // 5 + 1 = 6, not 1: a grant must not be taken for the stored count of a new player.
    EXPECT_EQ(Lives().currentLife(), 6);
    EXPECT_FALSE(Countdown());
}

TEST_F(LifeManagerTest, TheCountdownReadsAsMinutesAndSecondsRoundedUp) {
    StartLives();
    Lives().Decrease(1);
    // Seconds are rounded up before they are split into minutes, so 59.5 becomes 60 and shows as
    // 01:00, and 125.5 becomes 126, or 02:06.
    const std::pair<float, const char*> cases[] = {{125.5f, "02:06"}, {59.5f, "01:00"}, {60.0f, "01:00"}, {0.0f, "00:00"}};
    for (const auto& [seconds, text] : cases) {
        Timers().Modify(kTimer, seconds);
        EXPECT_EQ(Lives().GetParseMinSecString(), text) << seconds;
    }
    Timers().Modify(kTimer, 100.0f);
    Lives().Decrease(1);
    // Two lives are missing at a count of 3: the first comes in 100 seconds and the second a whole
    // period after it.
    EXPECT_FLOAT_EQ(Lives().GetRemainSecondsForLifeFull(), 100.0f + 1200.0f);
}

TEST_F(LifeManagerTest, UnlimitedLivesRunOnTheServerClock) {
    StartLives();
    Lives().Decrease(5);
    EXPECT_FALSE(Lives().CheckLifeAvailable());
    UnlimitedLifeSystem::AddTime(1200);
    Advance(600.0);
    EXPECT_EQ(UnlimitedLifeSystem::GetRemainSeconds(), 600);
    // With 600 seconds left, adding 1800 gives 2400: the grant joins the running period.
    UnlimitedLifeSystem::AddTime(1800);
    EXPECT_EQ(UnlimitedLifeSystem::GetRemainSeconds(), 2400);
    EXPECT_TRUE(Lives().isUnlimited());
    EXPECT_TRUE(Lives().CheckLifeAvailable());

    // The server's time moves the period's end, not the device's.
    now += 5000;
    EXPECT_TRUE(UnlimitedLifeSystem::IsAvailable());
    UserData::Instance().SetNowByServer(UserData::Instance().GetDiffFromStandardByServer() + 2400);
    EXPECT_FALSE(UnlimitedLifeSystem::IsAvailable());
    EXPECT_EQ(UnlimitedLifeSystem::GetRemainSeconds(), 0);
    // The old end lies in the past, and the new 60 seconds count from now rather than from that
    // end.
    UnlimitedLifeSystem::AddTime(60);
    EXPECT_EQ(UnlimitedLifeSystem::GetRemainSeconds(), 60) << "a passed period starts anew";
}

TEST_F(LifeManagerTest, TheOlderTimedPeriodIsTakenOver) {
    Timers().Regist(UnlimitedLifeSystem::TIMER_ID_UNLIMITED_LIFE, 700.4f);
    // Asking for the remainder moves the older timer into the new form, in whole seconds, and
    // removes the timer so that it cannot be taken over twice.
    EXPECT_EQ(UnlimitedLifeSystem::GetRemainSeconds(), 700);
    EXPECT_FALSE(Timers().IsUse(UnlimitedLifeSystem::TIMER_ID_UNLIMITED_LIFE));
}

}  // namespace
