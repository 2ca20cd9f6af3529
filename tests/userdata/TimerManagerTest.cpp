#include "userdata/TimerManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "userdata/UserDataFixture.h"

namespace {

using Brimlet::BrimSDK;
using Brimlet::TimerManager;

constexpr int kId = 1999999997;

class TimerManagerTest : public brimtest::UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        Focus();
    }
    /// The facade is focused once the start-up chain has run.
    void Focus() {
        BrimSDK::Instance();
        engine().NotifyFocus(false);
        engine().NotifyFocus(true);
        AdvanceFrames(1);
    }
    TimerManager& Timers() { return *TimerManager::Instance(); }
    void Pause() { engine().NotifyFocus(false); }
    void Resume() {
        engine().NotifyFocus(true);
        AdvanceFrames(1);
    }
    std::filesystem::path ListPath() const { return RecordPath("SerializableList`1"); }
};

TEST_F(TimerManagerTest, CountsDownOncePerSecondAndPastZero) {
    Timers().Regist(kId, 10);
    Advance(3.0);
    EXPECT_FLOAT_EQ(Timers().GetRemainSeconds(kId), 7);
    Advance(9.0);
    EXPECT_FLOAT_EQ(Timers().GetRemainSeconds(kId), -2);
    EXPECT_FLOAT_EQ(Timers().GetRemainSeconds(42), 0);
    EXPECT_FALSE(Timers().IsUse(42));
}

TEST_F(TimerManagerTest, TheTickIntervalIsOneSecondUntilSet) {
    EXPECT_FLOAT_EQ(Timers().interval(), 1.0f);
    Timers().SetInterval(0.5f);
    EXPECT_FLOAT_EQ(Timers().interval(), 0.5f);
}

TEST_F(TimerManagerTest, RefusesNegativeAndUsedIds) {
    Timers().Regist(kId, 10);
    Timers().Regist(kId, 99);
    Timers().Regist(-1, 5);
    EXPECT_FLOAT_EQ(Timers().GetRemainSeconds(kId), 10);
    EXPECT_FALSE(Timers().IsUse(-1));
    ASSERT_EQ(problems().size(), 2u);
    EXPECT_EQ(problems()[0], "1999999997는 이미 사용하고 있는 id입니다. 다른 id를 설정해주세요.");
    EXPECT_EQ(problems()[1], "nID_ 파라미터를 음수로 세팅할 수 없습니다.");
}

TEST_F(TimerManagerTest, ChangesInOneFrameAreSavedOnceOnTheNextFrame) {
    Timers().Regist(kId, 10);
    Timers().Regist(7, 20);
    EXPECT_FALSE(std::filesystem::exists(ListPath()));
    AdvanceFrames(1);
    EXPECT_TRUE(std::filesystem::exists(ListPath()));
    EXPECT_TRUE(std::filesystem::exists(RecordPath("DateTime")));
}

TEST_F(TimerManagerTest, AResumeCatchesUpByTheTimeAwayAndOneInterval) {
    Timers().Regist(kId, 10);
    AdvanceFrames(1);
    Timers().Modify(kId, 100);
    AdvanceFrames(1);
    Pause();
    now += 30;
    Advance(5.0);  // no counting while away
    Resume();
    EXPECT_FLOAT_EQ(Timers().GetRemainSeconds(kId), 69);
    // The restore consumed the stored list; only the save time stays.
    EXPECT_FALSE(std::filesystem::exists(ListPath()));
    EXPECT_TRUE(std::filesystem::exists(RecordPath("DateTime")));
}

TEST_F(TimerManagerTest, AClockSetBackAddsNoTime) {
    Timers().Regist(kId, 100);
    AdvanceFrames(1);
    Timers().Modify(kId, 100);
    AdvanceFrames(1);
    Pause();
    now -= 3600;
    Resume();
    EXPECT_FLOAT_EQ(Timers().GetRemainSeconds(kId), 99);
}

TEST_F(TimerManagerTest, ANewLaunchRestoresTheSavedTimers) {
    Timers().Regist(kId, 100);
    Timers().Regist(5, 40);
    AdvanceFrames(1);
    Timers().Modify(kId, 100);
    Timers().Modify(5, 40);
    AdvanceFrames(1);
    Pause();

    Relaunch();
    now += 50;
    TimerManager& timers = Timers();
    EXPECT_FALSE(timers.isReady());
    AdvanceFrames(1);
    EXPECT_TRUE(timers.isReady());
    EXPECT_FLOAT_EQ(timers.GetRemainSeconds(kId), 49);
    EXPECT_FLOAT_EQ(timers.GetRemainSeconds(5), -11);
}

TEST_F(TimerManagerTest, ATimerRegisteredBeforeTheStoreIsReadyIsKeptAndSaved) {
    Timers().Regist(kId, 100);
    AdvanceFrames(1);
    Timers().Modify(kId, 100);
    Pause();

    Relaunch();
    Brimlet::LocalDataManager::Instance().Reset();
    Timers().Regist(3, 30);
    AdvanceFrames(2);
    EXPECT_FALSE(Timers().isReady());
    SetUids();
    AdvanceFrames(2);
    EXPECT_TRUE(Timers().isReady());
    EXPECT_TRUE(Timers().IsUse(kId));
    ASSERT_TRUE(Timers().IsUse(3));
    // Both are in the store again.
    EXPECT_TRUE(std::filesystem::exists(ListPath()));
}

TEST_F(TimerManagerTest, UnregisteringTheLastTimerStopsTheTick) {
    Timers().Regist(kId, 10);
    Timers().Unregist(kId);
    Timers().Regist(kId, 10);  // from the pool, ticking anew
    Advance(2.0);
    EXPECT_FLOAT_EQ(Timers().GetRemainSeconds(kId), 8);
    Timers().Unregist(kId);
    EXPECT_FALSE(Timers().StartTimer());
}

TEST(TimerManagerTexts, RemainingTimes) {
    EXPECT_EQ(TimerManager::GetRemainMMSS(3600), "60:00");
    EXPECT_EQ(TimerManager::GetRemainMMSS(65), "01:05");
    EXPECT_EQ(TimerManager::GetRemainHHMMSS(90000), "01:00:00");
    EXPECT_EQ(TimerManager::GetRemainHHMMSS(3723.9), "01:02:03");
}

}  // namespace
