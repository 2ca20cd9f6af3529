// The title screen's boot: the gauge by step, the first launch's events in order and what a
// second start leaves out, the store-version questions, and the country lookup with its fallback.
#include "startup/InitScreen.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/ScriptedServices.h"
#include "runtime/Log.h"
#include "runtime/SceneManager.h"
#include "runtime/assets/AssetLoader.h"
#include "services/AnalyticsSdkManager.h"
#include "services/AppEventManager.h"
#include "services/LocalPushManager.h"
#include "services/NativeManager.h"
#include "startup/Container.h"
#include "startup/SceneLoader.h"
#include "tables/TableManager.h"
#include "support/HeadlessFixture.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/SaveData.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;
using E_Step = InitScreen::E_Step;

// Checks the gauge and its caption for every step from 0 to kStepCount. Both tables have twelve
// entries, indices 0 to 11, so a new step needs a new entry in each or the loop reads past their
// ends.
TEST(InitScreenGauge, PercentAndLoadingTextByStep) {
    // Each value is the step's share of eleven, rounded to the nearest whole number: step 5 is
    // 45.45 and gives 45, step 6 is 54.55 and gives 55. Plain integer division would give 54 there
    // and fail.
    const int percents[] = {0, 9, 18, 27, 36, 45, 55, 64, 73, 82, 91, 100};
    const char* texts[] = {"", "", "", "Loading_2", "Loading_2", "Loading_3", "Loading_3",
                           "Loading_4", "Loading_4", "Loading_5", "Loading_5", "Loading_5"};
    for (int step = 0; step <= InitScreen::kStepCount; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(InitScreen::GetPercent(static_cast<E_Step>(step)), percents[step]);
        EXPECT_EQ(InitScreen::GetLoadingTextId(static_cast<E_Step>(step)), texts[step]);
    }
}

// The status decides before the code is looked at: a failed answer that still carries DE yields an
// empty string. Text that is not JSON, and valid JSON that is an array and not an object, must
// also end in the empty string, not in an exception.
TEST(InitScreenCountry, OnlyASuccessfulAnswerGivesItsCode) {
    EXPECT_EQ(InitScreen::ReadCountryCode(R"({"status":"success","countryCode":"DE","country":"Germany"})"), "DE");
    EXPECT_EQ(InitScreen::ReadCountryCode(R"({"status":"fail","countryCode":"DE"})"), "");
    EXPECT_EQ(InitScreen::ReadCountryCode("not json"), "");
    EXPECT_EQ(InitScreen::ReadCountryCode("[1,2]"), "");
}

// Level is compared first and done tasks only break a tie, so level 3 with 20 tasks loses to level
// 5 with none. Equal on both counts keeps the device's records, and so does a server save that has
// none.
TEST(InitScreenServerSave, OnlyASaveWithMoreProgressReplacesTheDevicesRecords) {
    // A save with the level and the number of done normal tasks given; -1 gives no records.
    const auto save = [](int level, int doneTasks) {
        SaveData data;
        // A negative level returns before CommonData and TaskData are created, which stands for an
        // answer without any records.
        if (level < 0) return data;
        data.CommonData = std::make_shared<CommonData>();
        data.CommonData->level = level;
        data.TaskData = std::make_shared<TaskData>();
        DoneTaskDic done;
        // The ids t0, t1 and so on differ, so the number of entries equals doneTasks. They all go
        // in one list under key 1.
        for (int i = 0; i < doneTasks; ++i) done.emplace_back("t" + std::to_string(i), DoneTask{});
        data.TaskData->doneTaskList.emplace_back(1, std::move(done));
        return data;
    };
    struct Case {
        const char* name;
        int serverLevel, serverDone, localLevel, localDone;
        bool applied;
    } cases[] = {
        {"a higher level", 12, 0, 5, 9, true},
        {"a lower level", 3, 20, 5, 0, false},
        {"the same level, more done tasks", 5, 4, 5, 3, true},
        {"a tie", 5, 3, 5, 3, false},
        {"a fresh save for a new user", 1, 0, 7, 2, false},
        {"no save at all", -1, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InitScreen::IsServerSaveAhead(save(c.serverLevel, c.serverDone), save(c.localLevel, c.localDone)), c.applied);
    }
}

class InitScreenTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Keeps the text of each message whatever its level, so a test can search all the output
        // for something that must not be there.
        rt::SetLogSink([this](rt::LogLevel, std::string_view message) { logged.emplace_back(message); });
        // The services reach their platform through static pointers, aimed here at the fixture's
        // own doubles. They have to be set before a boot, since the startup chain uses them.
        LocalPushManager::notifications = &notifications;
        AnalyticsSdkManager::analytics = &analytics;
        UserData::deviceInfo = &device;
        NativeManager::device = &device;
        GameConfig::storePage = &store;
        Register();
    }
    void TearDown() override {
        // The doubles die with the fixture while these pointers are static, so each is put back to
        // null before the next test.
        LocalPushManager::notifications = nullptr;
        AnalyticsSdkManager::analytics = nullptr;
        AnalyticsSdkManager::Reset();
        UserData::deviceInfo = nullptr;
        NativeManager::device = nullptr;
        GameConfig::storePage = nullptr;
        // The version, the lookup settings and the country are static too; without clearing them
        // one test's values would steer the next test's boot.
        GameConfig::version = {};
        InitScreen::geoLookupUrl.clear();
        InitScreen::geoLookupKey.clear();
        GameConfig::adConfig.countryCode.clear();
        HeadlessFixture::TearDown();
    }
    // Kept apart from SetUp because a test that calls Restart has to register the templates and
    // scenes again before it can boot a second time.
    void Register() {
        RegisterStartupTemplates(engine().assets());
        RegisterStartupScenes(engine().scenes());
    }
    // Null before the container exists and again once the title screen is gone, so callers test it
    // first; waiting for null is also how a test sees that the title was left.
    InitScreen* title() { return Container::HasInstance() ? Container::Instance()->initScreen.Get() : nullptr; }
    template <class Done>
    void RunUntil(Done done) {
        // Steps up to 10000 frames and sleeps a real millisecond after each, because the country
        // lookup can be answered by a server on another thread, which needs real time and not just
        // game frames.
        for (int i = 0; i < 10000 && !done(); ++i) {
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the lines after
        // a RunUntil still run.
        ASSERT_TRUE(done());
    }
    // Loads the game and answers the analytics start; ends once `done` holds.
    template <class Done>
    void BootUntil(Done done) {
        (void)engine().scenes().LoadScene(SceneLoader::SPLASH);
        // The start can only be answered once the chain has asked for it, so the boot first waits
        // for the pending request.
        RunUntil([&] { return analytics.pendingStart.has_value(); });
        analytics.AnswerStart(true);
        RunUntil(done);
    }
    void BootToStart() {
        BootUntil([&] { return title() && title()->step() == E_Step::COMPLETE; });
    }
    // Finds the common popup only while it is active in the hierarchy; one that is registered but
    // hidden counts as not shown. The handle is empty when there is no manager or no such popup.
    rt::Handle<PopupCommon> ShownBox() {
        if (!PopupManager::HasInstance()) return {};
        for (const auto& [name, popup] : PopupManager::Instance()->popups())
            if (name == "PopupCommon" && popup && popup->gameObject()->activeInHierarchy())
                return rt::Handle<PopupCommon>(dynamic_cast<PopupCommon*>(popup.Get()));
        return {};
    }
    // Each event as its name and, when it has one, its category.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events) {
            std::string line = e.name;
            for (const auto& [key, value] : e.params)
                if (key == "CATEGORY") line += " " + value;
            names.push_back(line);
        }
        return names;
    }

    platform::RecordingAnalytics analytics;
    platform::RecordingNotifications notifications;
    platform::FixedDeviceInfo device;
    platform::RecordingStorePage store;
    std::vector<std::string> logged;
};

TEST_F(InitScreenTest, AFirstLaunchReportsItsFunnelInOrderAndASecondStartLeavesItOut) {
    std::vector<E_Step> steps;
    // The hook is static and the lambda holds a reference to the local vector, so it is removed
    // straight after the boot. Left in place, it would also record the second boot's steps.
    InitScreen::onStep = [&](E_Step s) { steps.push_back(s); };
    BootToStart();
    InitScreen::onStep = nullptr;
    // Steps 0 to 11 each arrive once and in order, which makes twelve.
    ASSERT_EQ(steps.size(), 12u);
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], static_cast<E_Step>(i));
    EXPECT_EQ(analytics.userIds, std::vector<std::string>{device.deviceId});
    // Four stages, each sent to three funnels in the same order, make twelve events. The new
    // player's jewels come between the first and second stage, for thirteen in all.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{
                                "INITIAL_LAUNCH_FUNNEL_1 00. App Launched",
                                "INITIAL_LAUNCH_FUNNEL_OBJ_1 00. App Launched",
                                "INITIAL_LAUNCH_FUNNEL_EPISODE 00. App Launched",
                                "JEWEL_EARNED New Player",
                                "INITIAL_LAUNCH_FUNNEL_1 01. Title Screen is Displayed",
                                "INITIAL_LAUNCH_FUNNEL_OBJ_1 01. Title Screen is Displayed",
                                "INITIAL_LAUNCH_FUNNEL_EPISODE 01. Title Screen is Displayed",
                                "INITIAL_LAUNCH_FUNNEL_1 02. Loading Resources Started",
                                "INITIAL_LAUNCH_FUNNEL_OBJ_1 02. Loading Resources Started",
                                "INITIAL_LAUNCH_FUNNEL_EPISODE 02. Loading Resources Started",
                                "INITIAL_LAUNCH_FUNNEL_1 03. Loading Resources Finished",
                                "INITIAL_LAUNCH_FUNNEL_OBJ_1 03. Loading Resources Finished",
                                "INITIAL_LAUNCH_FUNNEL_EPISODE 03. Loading Resources Finished",
                            }));
    // No event was sent ahead of the answer to the analytics start, where it would have been lost.
    EXPECT_EQ(analytics.dropped, 0);
    UserData& user = UserData::Instance();
    EXPECT_TRUE(user.commonData().isFirstLaunch);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::FIRST_LAUNCH), 1);
    EXPECT_EQ(user.statistics().sessionCount, 1);
    const std::string installed = user.statistics().installUtcDate;
    EXPECT_EQ(installed.size(), 13u);  // yyyyMMdd(UTC)
    // The login found no server: its save is still to come.
    EXPECT_EQ(PlayerPrefsManager::GetInt(InitScreen::kServerSavePending), 1);
    EXPECT_EQ(GameConfig::adConfig.countryCode, device.countryCode);  // the lookup failed: the device's
    // The title has to be left before the save is written; that local save is what the second
    // start reads to know that this player is not new.
    ASSERT_TRUE(Press(title()->buttonStart));
    RunUntil([&] { return !title(); });
    user.SaveAllToLocal();

    Restart();
    AnalyticsSdkManager::Reset();
    Register();
    // Assigning a fresh recorder empties the events and the pending start but keeps the object's
    // address, so the pointer set in SetUp still holds and the next boot waits for a new request.
    analytics = {};
    BootToStart();
    EXPECT_FALSE(UserData::Instance().commonData().isFirstLaunch);
    EXPECT_EQ(UserData::Instance().statistics().installUtcDate, installed);
    for (const std::string& name : EventNames()) EXPECT_EQ(name.find("INITIAL_LAUNCH"), std::string::npos) << name;
    for (const std::string& name : EventNames()) EXPECT_EQ(name.find("JEWEL_EARNED"), std::string::npos) << name;
    // Still no server has answered, so the mark from the first launch must survive the second
    // start.
    EXPECT_EQ(PlayerPrefsManager::GetInt(InitScreen::kServerSavePending), 1);
}

TEST_F(InitScreenTest, EventsBeforeTheAnalyticsStartAnswersAreDropped) {
    (void)engine().scenes().LoadScene(SceneLoader::SPLASH);
    RunUntil([&] { return analytics.pendingStart.has_value(); });
    // Thirty frames without an answer must not move the step.
    AdvanceFrames(30);
    EXPECT_EQ(title()->step(), E_Step::ANALYTICS_SDK_INITIALIZE);  // the chain waits for the answer
    AppEventManager::LOBBY_BUTTON_CLICKED("Download");
    EXPECT_TRUE(analytics.events.empty());
    analytics.AnswerStart(true);
    AppEventManager::LOBBY_BUTTON_CLICKED("Download");
    // One event and not two: the click made before the answer is discarded, not queued and sent
    // later.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "LOBBY_BUTTON_CLICKED");
}

// Boots once per case with another store version. A version below the minimum or refused by number
// gets a question that cannot be passed, while a merely newer one gets a question that can be
// declined.
TEST_F(InitScreenTest, TheStoreVersionDecidesBetweenGoingOnAndTheUpdateQuestions) {
    struct Case {
        const char* name;
        AuthLoginVersion version;
        PopupCommon::E_Button question;  // NONE: no question
    };
    const int code = GameConfig::BUNDLE_VERSION_CODE;
    // Read by position, the numbers are the lowest accepted version, the newest one and a refused
    // one, with 0 refusing nothing. If this build were 50, {51, 51, 0} and {0, 50, 50} would
    // demand the update and {50, 51, 0} only offer it.
    for (const Case& c : {Case{"current", {code, code, 0, ""}, PopupCommon::E_Button::NONE},
                          Case{"a newer minimum", {code + 1, code + 1, 0, ""}, PopupCommon::E_Button::UPDATE},
                          Case{"this version refused", {0, code, code, ""}, PopupCommon::E_Button::UPDATE},
                          Case{"a newer one offered", {code, code + 1, 0, ""}, PopupCommon::E_Button::NO_UPDATE}}) {
        SCOPED_TRACE(c.name);
        GameConfig::version = c.version;
        // The boot may end in two ways, at COMPLETE or held in AUTH_LOGIN with a box up. Waiting
        // for COMPLETE alone would use up all the frames in the cases that must update.
        BootUntil([&] {
            return title() && (title()->step() == E_Step::COMPLETE || (title()->step() == E_Step::AUTH_LOGIN && ShownBox()));
        });
        if (c.question == PopupCommon::E_Button::NONE) {
            EXPECT_FALSE(ShownBox());
        } else {
            rt::Handle<PopupCommon> box = ShownBox();
            ASSERT_TRUE(box);
            EXPECT_EQ(box->currentButton(), c.question);
            AdvanceFrames(60);
            if (c.question == PopupCommon::E_Button::UPDATE) {
                box->OnOneButton();  // to the store, and the question again on the way back
                AdvanceFrames(5);
                // Going to the store does not let the player through: the box is back and the step
                // has not moved.
                EXPECT_EQ(store.opened.size(), 1u);
                EXPECT_TRUE(ShownBox());
                EXPECT_EQ(title()->step(), E_Step::AUTH_LOGIN);
            } else {
                box->OnLeftButton();  // not now
                // Declining resumes the chain, which runs to its end without opening the store
                // page.
                RunUntil([&] { return title()->step() == E_Step::COMPLETE; });
                EXPECT_TRUE(store.opened.empty());
            }
        }
        // The next case expects exactly one opened page, so the count starts again from empty. The
        // restart and the new registration give that case a boot of its own.
        store.opened.clear();
        Restart();
        AnalyticsSdkManager::Reset();
        Register();
    }
}

TEST_F(InitScreenTest, TheCountryComesFromTheLookupWithoutItsKeyInAnyLog) {
    httplib::Server lookup;
    std::string query;
    // The handler runs on the serving thread and writes query there; the test reads it only after
    // the join, so the two never touch it at once.
    lookup.Get("/json/", [&](const httplib::Request& req, httplib::Response& res) {
        query = req.get_param_value("fields") + " " + req.get_param_value("key");
        // Closing the connection after the answer leaves no kept-alive one to hold up the server
        // when it stops.
        res.set_header("Connection", "close");
        res.set_content(R"({"status":"success","country":"Korea","countryCode":"KR"})", "application/json");
    });
    // Binding first gives the port before the thread starts, so the address is complete by the
    // time the boot uses it, and a port chosen by the system cannot clash with one in use.
    const int port = lookup.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { lookup.listen_after_bind(); });
    InitScreen::geoLookupUrl = "http://127.0.0.1:" + std::to_string(port);
    InitScreen::geoLookupKey = "abcdefghij12345";
    BootToStart();
    // The server is stopped and its thread joined before any check, since a std::thread destroyed
    // while still joinable ends the whole program. These lines are reached even when the boot
    // fails.
    lookup.stop();
    serving.join();
    EXPECT_EQ(GameConfig::adConfig.countryCode, "KR");
    // The key must reach the server unchanged; the loop below then checks that it shows up in none
    // of the logged lines.
    EXPECT_EQ(query, "49155 abcdefghij12345");
    for (const std::string& line : logged) EXPECT_EQ(line.find("abcdefghij12345"), std::string::npos) << line;
}

TEST_F(InitScreenTest, WithoutInterstitialsTheStarterPackLosesItsFirstNoAdsEntryOncePerRun) {
    BootToStart();
    Table_shop_list* table = TableManager::Instance()->Getshop_list();
    ASSERT_NE(table, nullptr);
    auto starter = std::make_unique<Table_shop_listRow>();
    // The raw pointer is taken before ownership moves to the table; the row itself stays where it
    // is, so the test can go on reading it.
    Table_shop_listRow* row = starter.get();
    row->id = "13";
    table->dicshop_listRow.Set("13", std::move(starter));
    // The two lists run in parallel, entry by entry, and type 14 stands in them twice, at index 1
    // and index 3.
    row->product_type = {1, 14, 3, 14};
    row->product_value = {500, 1, 5000, 2};

    InitScreen::SetCountryCode("KR");
    EXPECT_EQ(row->product_type, (std::vector<int>{1, 14, 3, 14})) << "interstitials are on";

    // An empty setup switches interstitials off. The earlier call changed nothing and did not use
    // up the single removal.
    GameConfig::adConfig.Initialize({});
    InitScreen::SetCountryCode("KR");
    // Only the 14 at index 1 goes, together with its value 1 at the same index, so 500, 5000 and 2
    // still match types 1, 3 and 14.
    EXPECT_EQ(row->product_type, (std::vector<int>{1, 3, 14}));
    EXPECT_EQ(row->product_value, (std::vector<int>{500, 5000, 2}));
    // A second removal would now take the remaining 14, which is why repeating the call must leave
    // the row alone.
    InitScreen::SetCountryCode("KR");
    EXPECT_EQ(row->product_type, (std::vector<int>{1, 3, 14})) << "once per run";
}

}  // namespace
