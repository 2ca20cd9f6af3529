// Desktop device services: kept identifiers, country, notifications, dialogs, the simulated ad
// network, analytics and the reachability monitor.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "LoopbackServer.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/Analytics.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalNotifications.h"
#include "platform/NativeDialogs.h"
#include "platform/Reachability.h"
#include "platform/SimulatedAdNetwork.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace std::chrono_literals;
using platform::AdKind;

// Runs the desktop device services against files under dataDir() and the fixture's simulated
// frames. The identifier and notification tests build a second object on the same path, so they
// check what was kept on disk. Dialogs, ads, analytics and the reachability monitor answer through
// callbacks or signals while frames run, so those tests look at the state, advance the engine and
// look again. Only the reachability test also needs real time, because its requests go to a server
// on another thread.
class DeviceServicesTest : public brimtest::HeadlessFixture {};

TEST_F(DeviceServicesTest, IdentifiersAreMadeOnceAndKept) {
    std::string deviceId, advertisingId;
    {
        // The block destroys this object before another is made on the same directory, so the
        // equal values below have to come from what it left on disk.
        platform::DesktopDeviceInfo device(dataDir(), false);
        deviceId = device.DeviceId();
        advertisingId = device.AdvertisingId();
    }
    EXPECT_EQ(deviceId.size(), 32u);
    EXPECT_EQ(advertisingId.size(), 36u);
    // In the 8-4-4-4-12 text form of a UUID, index 14 (8 + 1 + 4 + 1) starts the third group and
    // holds the version; 4 is the random kind.
    EXPECT_EQ(advertisingId[14], '4');
    platform::DesktopDeviceInfo again(dataDir(), false);
    EXPECT_EQ(again.DeviceId(), deviceId);
    EXPECT_EQ(again.AdvertisingId(), advertisingId);

    // A damaged file is replaced by a new identifier, reported once.
    std::ofstream(dataDir() / "device_id") << "garbage";
    // A third object is needed, as the earlier ones have already handed out the old identifier.
    platform::DesktopDeviceInfo damaged(dataDir(), false);
    const std::string fresh = damaged.DeviceId();
    EXPECT_NE(fresh, deviceId);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(damaged.DeviceId(), fresh);
    // The count covers the whole test: making the first identifiers and rereading them report
    // nothing, and the second DeviceId() call above does not repeat the report.
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(DeviceServicesTest, CountryComesFromTheLocaleName) {
    // The country is the part after the underscore, in capitals, with an encoding or "@" suffix
    // cut off. It must be exactly two letters: "US1" is too long and "1X" holds a digit, so both
    // give "none", as do names without an underscore.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "DE"}, {"pt_br", "BR"}, {"ko_KR@euro", "KR"}, {"C", "none"}, {"POSIX", "none"},
        {"en_US1", "none"}, {"", "none"}, {"en_1X.UTF-8", "none"},
    };
    for (const auto& [locale, country] : cases) EXPECT_EQ(platform::CountryOfLocale(locale), country) << locale;
}

TEST_F(DeviceServicesTest, NotificationsAreScheduledByIdInAFile) {
    const auto file = dataDir() / "notifications.json";
    std::int64_t now = 1'000'000;
    {
        // The clock is passed in and stands still, so fire times can be compared exactly:
        // 1,000,000 + 86,400 = 1,086,400 for the last entry.
        platform::DesktopNotifications notifications(file, [&] { return now; });
        notifications.Schedule(3, "title", "come back", 14400, {1, 0.3f, 0.15f, 1});
        notifications.Schedule(1, "title", "a life", 700, {1, 0.3f, 0.15f, 1});
        // Scheduling an id again replaces its entry, so three calls leave two notifications.
        // Cancelling id 7, which was not scheduled, changes nothing.
        notifications.Schedule(3, "title", "again", 86400, {1, 0.3f, 0.15f, 1});
        notifications.Cancel(7);
    }
    platform::DesktopNotifications reread(file, [&] { return now; });
    ASSERT_EQ(reread.scheduled().size(), 2u);
    // Id 1 comes first although id 3 was scheduled before it.
    EXPECT_EQ(reread.scheduled()[0].id, 1);
    EXPECT_EQ(reread.scheduled()[1].message, "again");
    EXPECT_EQ(reread.scheduled()[1].fireAtUnixSeconds, now + 86400);
    EXPECT_FLOAT_EQ(reread.scheduled()[1].accent[1], 0.3f);
    reread.Cancel(1);
    reread.Cancel(3);
    EXPECT_TRUE(platform::DesktopNotifications(file).scheduled().empty());

    // Text that does not parse counts as an empty schedule and is reported as a problem; the
    // constructor does not throw.
    std::ofstream(file) << "{broken";
    EXPECT_TRUE(platform::DesktopNotifications(file).scheduled().empty());
    EXPECT_FALSE(problems().empty());
}

TEST_F(DeviceServicesTest, AnAlertWithoutPresenterIsAnsweredOnTheNextFrame) {
    platform::DesktopDialogs dialogs(engine().mainThread());
    int pressed = 0;
    dialogs.ShowToast("saved");
    dialogs.ShowAlert("Disk Full!", "Please free up some space and try again", "OK", [&] { ++pressed; });
    // The action must not run inside ShowAlert, or the caller would be re-entered before the call
    // returns.
    EXPECT_EQ(pressed, 0);
    AdvanceFrames(2);
    EXPECT_EQ(pressed, 1);
}

// Turns the network's signals into one list of lines, so a single comparison checks which events
// came and in what order. The handlers keep `this`, so the recorder must stay where it was built
// while the network raises events.
struct AdRecorder {
    std::vector<std::string> log;
    explicit AdRecorder(platform::AdNetwork& ads) {
        // Handlers copy this lambda because it is a local of the constructor, which has returned
        // by the time they run.
        auto name = [](AdKind k) { return std::string(k == AdKind::Rewarded ? "rewarded" : "interstitial"); };
        ads.initialized.Subscribe([this] { log.push_back("initialized"); });
        ads.loaded.Subscribe([this, name](AdKind k) { log.push_back("loaded " + name(k)); });
        ads.loadFailed.Subscribe([this, name](AdKind k, int) { log.push_back("load failed " + name(k)); });
        ads.failedToDisplay.Subscribe([this, name](AdKind k, int) { log.push_back("display failed " + name(k)); });
        ads.displayed.Subscribe([this, name](AdKind k) { log.push_back("displayed " + name(k)); });
        ads.rewardReceived.Subscribe([this, name](AdKind k, std::string, int) { log.push_back("reward " + name(k)); });
        ads.hidden.Subscribe([this, name](AdKind k) { log.push_back("hidden " + name(k)); });
    }
};

TEST_F(DeviceServicesTest, SimulatedAdsReportEveryStepLikeAnAdNetwork) {
    // Readiness is kept apart from the expected log because the two can disagree: with notReady
    // set, the ad logs "loaded" but IsReady stays false, and Show still displays it and gives the
    // reward. After a failed load, Show answers with a display failure.
    struct Case {
        const char* name;
        platform::SimulatedAdSettings settings;
        AdKind kind;
        bool readyAfterLoad;
        std::vector<std::string> expected;
    } cases[] = {
        {"rewarded", {}, AdKind::Rewarded, true,
         {"initialized", "loaded rewarded", "displayed rewarded", "reward rewarded", "hidden rewarded"}},
        {"interstitial", {}, AdKind::Interstitial, true,
         {"initialized", "loaded interstitial", "displayed interstitial", "hidden interstitial"}},
        {"fails to load", {.failToLoad = true}, AdKind::Rewarded, false,
         {"initialized", "load failed rewarded", "display failed rewarded"}},
        {"not ready", {.notReady = true}, AdKind::Rewarded, false,
         {"initialized", "loaded rewarded", "displayed rewarded", "reward rewarded", "hidden rewarded"}},
        {"fails to display", {.failToDisplay = true}, AdKind::Interstitial, true,
         {"initialized", "loaded interstitial", "display failed interstitial"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SimulatedAdNetwork ads(engine(), c.settings);
        // The recorder subscribes before Initialize, so "initialized" is in the log too. Load
        // follows without waiting for that event.
        AdRecorder recorder(ads);
        ads.Initialize("key");
        ads.Load(c.kind, "unit");
        AdvanceFrames(2);
        EXPECT_FALSE(ads.IsReady(c.kind));  // loading takes half a second
        Advance(0.5);
        EXPECT_EQ(ads.IsReady(c.kind), c.readyAfterLoad);
        ads.Show(c.kind);
        Advance(1.0);
        // A shown ad is used up, and one that failed to display is not ready again either.
        EXPECT_FALSE(ads.IsReady(c.kind));
        // This makes 3.1 simulated seconds since Show, enough for the reward and the hiding to be
        // logged.
        Advance(2.1);
        EXPECT_EQ(recorder.log, c.expected);
    }
}

TEST_F(DeviceServicesTest, AnalyticsWritesEventsAsJsonLinesOnlyOnceStarted) {
    const auto file = dataDir() / "analytics.log";
    platform::DesktopAnalytics analytics(file, engine().mainThread());
    bool started = false;
    analytics.Initialize([&](bool available) { started = available; });
    // An event logged before the start is dropped and not queued; the single line found in the
    // file below proves it.
    analytics.LogEvent("too early", {});
    EXPECT_FALSE(started);
    AdvanceFrames(1);
    ASSERT_TRUE(started);
    analytics.SetUserId("device-1");
    analytics.LogEvent("JEWEL_CONSUMED", {{"BEFORE", "60"}, {"AFTER", "12"}, {"AMOUNT", "48"}});

    // The analytics object is still alive here, so the event must reach the file without waiting
    // for its destructor.
    std::ifstream in(file);
    std::string line, extra;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_FALSE(std::getline(in, extra));
    const auto event = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(event["event"], "JEWEL_CONSUMED");
    EXPECT_EQ(event["user"], "device-1");
    // ordered_json keeps the keys in the order they were written. The plain json type would sort
    // them, putting AFTER first, and this comparison would fail.
    EXPECT_EQ(event["params"].dump(), R"({"BEFORE":"60","AFTER":"12","AMOUNT":"48"})");
}

TEST_F(DeviceServicesTest, ReachabilityVerifiesWithTheServerAndReportsChanges) {
    brimtest::LoopbackServer server;
    platform::HttpClient http;
    // Completions are delivered by this polling, so without it the monitor would get no answer in
    // the loops below.
    http.PollEachFrame(engine().mainThread());
    platform::FixedDeviceInfo device;

    // Only the expected answer verifies. A different page and a 404 both reached some server and
    // give Mismatch, while Error means that no HTTP answer came at all.
    struct Case {
        const char* name;
        bool network;
        std::string path;
        platform::NetStatus expected;
    } cases[] = {
        {"verified", true, "/health", platform::NetStatus::NetVerified},
        {"another answer", true, "/portal", platform::NetStatus::Mismatch},
        {"an error page", true, "/status/404", platform::NetStatus::Mismatch},
        {"no server", true, "", platform::NetStatus::Error},
        {"no network", false, "/health", platform::NetStatus::Offline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.networkReachable = c.network;
        platform::ReachabilitySettings settings;
        settings.verifyUrl = c.path.empty() ? "http://127.0.0.1:1/health" : server.url(c.path);
        platform::HttpReachability monitor(engine(), http, device, settings);
        std::vector<platform::NetStatus> changes;
        monitor.statusChanged.Subscribe([&](platform::NetStatus s) { changes.push_back(s); });
        // The wait gives the server thread real time and the frame delivers the completion. With
        // 1000 rounds of 5 ms, a status that does not come fails the case after about five
        // seconds.
        for (int i = 0; i < 1000 && monitor.status() != c.expected; ++i) {
            http.WaitForActivity(5ms);
            AdvanceFrames(1);
        }
        EXPECT_EQ(monitor.status(), c.expected);
        if (c.network) {
            // Exactly one change is reported, so the monitor goes to its result without announcing
            // a status in between.
            EXPECT_EQ(changes, std::vector<platform::NetStatus>{c.expected});
        }
    }

    // Losing the network is noticed at the next check.
    device.networkReachable = true;
    platform::ReachabilitySettings settings;
    settings.verifyUrl = server.url("/health");
    platform::HttpReachability monitor(engine(), http, device, settings);
    for (int i = 0; i < 1000 && monitor.status() != platform::NetStatus::NetVerified; ++i) {
        http.WaitForActivity(5ms);
        AdvanceFrames(1);
    }
    // The server still answers, so only the device's flag can turn the status to Offline.
    device.networkReachable = false;
    // Waiting a little more than one full interval passes the next check wherever in the interval
    // the loop above stopped.
    Advance(settings.recheckSeconds + 0.1);
    EXPECT_EQ(monitor.status(), platform::NetStatus::Offline);
}

}  // namespace
