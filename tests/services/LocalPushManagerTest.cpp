/*
 * Schedules the game's local notifications and reads them back from the JSON file that
 * DesktopNotifications writes. The expected ids, texts and times follow from the player's lives,
 * the level and a small string table made by the test. LoadTexts must run before SendAllLocalPush,
 * since without the tables nothing is scheduled. The fixture lends its schedule to
 * LocalPushManager through a static pointer and takes it back in TearDown.
 */
#include "services/LocalPushManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalNotifications.h"
#include "tables/LocalizationManager.h"
#include "tables/TableManager.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"
#include "userdata/UserDataFixture.h"

namespace {

using Brimlet::GameConfig;
using Brimlet::LifeManager;
using Brimlet::LocalPushManager;

struct Entry {
    int id;
    std::int64_t fireAt;
    std::string title;
    std::string message;
};

class LocalPushManagerTest : public brimtest::UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        Brimlet::UserData::Instance().Initialize();
        // The clock is the fixture's own now, so a fire time can be compared exactly as now plus a
        // delay.
        schedule.emplace(File(), [this] { return now; });
        LocalPushManager::notifications = &*schedule;
    }
    void TearDown() override {
        LocalPushManager::notifications = nullptr;
        UserDataFixture::TearDown();
    }
    std::filesystem::path File() const { return dataDir() / "notifications.json"; }
    // Writes two header rows, names and types, and then the ids 140000 to 140007. An English text
    // carries its own id, such as en140003, so a wrong id or a wrong language shows up in the
    // comparison.
    void LoadTexts() {
        const std::filesystem::path file = dataDir() / "content" / "tables" / "stringtable.csv";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << "id,Korean,English,German,French,Spanish,Portuguese,Italian,Japanese,Russian\n"
               "text,text,text,text,text,text,text,text,text,text\n";
        for (int i = 0; i <= 7; ++i) {
            const std::string id = std::to_string(140000 + i);
            out << id << ",k,en" << id << ",d,f,s,p,i,j,r\n";
        }
        // The rows must be flushed to disk before LoadAllData reads the file.
        out.close();
        Brimlet::LocalizationManager::NewInstance();
        Brimlet::LocalizationManager::Instance().SetCurrentLanuage(Brimlet::LocalizationManager::ENGLISH);
        Brimlet::TableManager::Instance()->LoadAllData(nullptr);
    }
    /// The player's lives out of the maximum, with the refill of 1200 s running.
    void SetLives(int n) {
        Brimlet::TimerManager::Instance();
        LifeManager* lives = LifeManager::Instance();
        // The refill timer is started once; later calls in the same test just move the count.
        if (!lives->isReady()) {
            lives->StartTimer(GameConfig::option.MAX_LIFE, 1200);
            AdvanceFrames(2);
        }
        // Both calls take a difference, not a target: going from 5 lives to 3 is Decrease(2).
        if (lives->currentLife() > n) lives->Decrease(lives->currentLife() - n);
        else lives->Increase(n - lives->currentLife());
    }
    /// What the schedule file holds, as a desktop notifier would read it.
    std::vector<Entry> Read() const {
        std::vector<Entry> entries;
        std::ifstream in(File());
        // A missing file counts as an empty schedule, so tests can read before anything was
        // written.
        if (!in) return entries;
        for (const auto& item : nlohmann::json::parse(in))
            entries.push_back({item["id"].get<int>(), item["fireAt"].get<std::int64_t>(), item["title"].get<std::string>(),
                               item["message"].get<std::string>()});
        return entries;
    }
    static std::vector<int> Ids(const std::vector<Entry>& entries) {
        std::vector<int> ids;
        for (const auto& e : entries) ids.push_back(e.id);
        return ids;
    }

    std::optional<platform::DesktopNotifications> schedule;
};

TEST_F(LocalPushManagerTest, MissingLivesScheduleAllSevenWithTheirTextsAndTimes) {
    LoadTexts();
    SetLives(GameConfig::option.MAX_LIFE - 2);
    AdvanceFrames(1);
    // Both times are taken right before sending, with no frame between, so the countdown cannot
    // move on and spoil the exact comparison.
    const auto next = static_cast<std::int64_t>(LifeManager::Instance()->GetNextChargeSeconds());
    const auto full = static_cast<std::int64_t>(LifeManager::Instance()->GetRemainSecondsForLifeFull());
    ASSERT_GT(full, next);

    LocalPushManager::Instance().SendAllLocalPush();

    const std::vector<Entry> entries = Read();
    ASSERT_EQ(Ids(entries), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // In order: the next life, 15 seconds after all lives are back, then 4 hours and 1, 2, 3 and 7
    // days.
    const std::vector<std::int64_t> delays{next, full + 15, 14400, 86400, 172800, 259200, 604800};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].id);
        EXPECT_EQ(entries[i].title, "en140000");
        // Id 140000 is the shared title, and the messages follow the notification ids: entry 0 has
        // id 1 and text 140001, entry 6 has id 7 and text 140007.
        EXPECT_EQ(entries[i].message, "en" + std::to_string(140001 + i));
        EXPECT_EQ(entries[i].fireAt, now + delays[i]);
    }
    ASSERT_FALSE(schedule->scheduled().empty());
    // Read does not carry the colour over, so it is checked on the schedule object.
    EXPECT_EQ(schedule->scheduled()[0].accent, (std::array<float, 4>{1.0f, 0.3f, 0.15f, 1.0f}));

    LocalPushManager::Instance().CancelAllLocalPushNotification();
    EXPECT_TRUE(Read().empty());
}

TEST_F(LocalPushManagerTest, LifeNotificationsOnlyWhileLivesMayComeAndLevelsRemain) {
    LoadTexts();
    struct Case {
        const char* name;
        int lives;
        int level;
        std::vector<int> ids;
    };
    const int max = GameConfig::option.MAX_LIFE;
    const int lastLevel = GameConfig::option.MAX_LEVEL;
    // Ids 1 and 2 are the life notifications. They drop out at full lives and beyond the last
    // level, while the last level itself still gets them.
    const std::vector<Case> cases{
        {"full lives", max, 1, {3, 4, 5, 6, 7}},
        {"past the last level", max - 1, lastLevel + 1, {3, 4, 5, 6, 7}},
        {"at the last level", max - 1, lastLevel, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLives(c.lives);
        Brimlet::UserData::Instance().commonData().level = c.level;
        // Clearing first keeps the entries of one case from being counted in the next.
        LocalPushManager::Instance().CancelAllLocalPushNotification();
        LocalPushManager::Instance().SendAllLocalPush();
        EXPECT_EQ(Ids(Read()), c.ids);
    }
}

TEST_F(LocalPushManagerTest, NothingIsScheduledBeforeTheTablesExist) {
    // LoadTexts is left out on purpose: sending has to cope with a table manager that does not
    // exist.
    ASSERT_FALSE(Brimlet::TableManager::HasInstance());
    LocalPushManager::Instance().SendAllLocalPush();
    EXPECT_TRUE(Read().empty());
}

}  // namespace
