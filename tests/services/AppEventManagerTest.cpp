// The analytics events' parameters as the analytics service receives them: balances before and
// after, the user group, events sent once per player, and the first launch's funnel only.
#include "services/AppEventManager.h"

#include <gtest/gtest.h>

#include "platform/doubles/ScriptedServices.h"
#include "support/HeadlessFixture.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;

// Lets the analytics start succeed before each test, so that events reach the recorder and can be
// read back by position.
class AppEventManagerTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        PlayerPrefsManager::SetUID("uid");
        UserData::NewInstance();
        UserData::Instance().Initialize();
        AnalyticsSdkManager::analytics = &analytics;
        AnalyticsSdkManager::Initialize(nullptr);
        analytics.AnswerStart(true);
    }
    void TearDown() override {
        AnalyticsSdkManager::analytics = nullptr;
        AnalyticsSdkManager::Reset();
        HeadlessFixture::TearDown();
    }
    // A missing parameter yields "(absent)", which keeps it apart from one sent empty. A missing
    // event throws from at(), so tests check the event count first.
    std::string Param(size_t event, const std::string& name) const {
        for (const auto& [key, value] : analytics.events.at(event).params)
            if (key == name) return value;
        return "(absent)";
    }

    platform::RecordingAnalytics analytics;
};

TEST_F(AppEventManagerTest, JewelsSpentReportTheBalanceBeforeAndAfterNeverBelowZero) {
    CommonData& common = UserData::Instance().commonData();
    // Sum adds to the balance, so adding 60 minus the present value makes it exactly 60 whatever a
    // new player starts with.
    common.Sum(E_Goods::JEWEL, 60 - common.jewel());
    AppEventManager::JEWEL_CONSUMED("Life", 48);
    // Spending more than the balance would go negative, so AFTER is held at 0; the first event
    // gives 60 - 48 = 12.
    AppEventManager::JEWEL_CONSUMED("Move+", 100);
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].name, "JEWEL_CONSUMED");
    EXPECT_EQ(Param(0, "BEFORE"), "60");
    EXPECT_EQ(Param(0, "AFTER"), "12");
    EXPECT_EQ(Param(1, "AFTER"), "0");
    EXPECT_EQ(Param(0, "TYPE"), "In-game");
    EXPECT_EQ(analytics.events[0].params.size(), 15u);
}

TEST_F(AppEventManagerTest, TheUserGroupFollowsTheIdsLastDigit) {
    struct Case {
        const char* uid;
        const char* group;
    };
    // An id ending in 3 falls in A, and ids ending in 5 or 7 in B. An empty id or a plain "0"
    // belongs to no group.
    for (const Case& c : {Case{"", "N/A"}, Case{"0", "N/A"}, Case{"1234567", "B"}, Case{"1003", "A"}, Case{"5", "B"}}) {
        SCOPED_TRACE(c.uid);
        UserData::Instance().commonData().uid = c.uid;
        EXPECT_EQ(AppEventManager::GetUserGroup(), c.group);
    }
}

TEST_F(AppEventManagerTest, TheFirstFailIsReportedOncePerPlayer) {
    AppEventManager::FIRST_TIME_LEVEL_FAILED();
    AppEventManager::FIRST_TIME_LEVEL_FAILED();
    EXPECT_EQ(analytics.events.size(), 1u);
    // The mark that the event was sent is kept per player id, so a new id reports again and the
    // total goes from 1 to 2.
    PlayerPrefsManager::SetUID("another");  // a second player on the same device
    AppEventManager::FIRST_TIME_LEVEL_FAILED();
    EXPECT_EQ(analytics.events.size(), 2u);
}

// The two level events are sent while the flag is set and a third after it is cleared; the count
// staying at 2 shows that the last was dropped.
TEST_F(AppEventManagerTest, TheFunnelIsLoggedOnlyInTheFirstLaunchSession) {
    UserData::Instance().commonData().isFirstLaunch = true;
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL_forLevelPlay(1, true);
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL_forLevelPlay(12, false);
    UserData::Instance().commonData().isFirstLaunch = false;
    AppEventManager::INITIAL_LAUNCH_FUNNEL_1("00. App Launched");
    ASSERT_EQ(analytics.events.size(), 2u);
    // The step number is 100 plus the level, so level 1 gives 101 and level 12 gives 112. The flag
    // passed along chooses between started and cleared.
    EXPECT_EQ(Param(0, "CATEGORY"), "101.Level Started1");
    EXPECT_EQ(Param(1, "CATEGORY"), "112.Level Cleared12");
    EXPECT_EQ(Param(0, "PLATFORM"), "Mobile Android");
}

}  // namespace
