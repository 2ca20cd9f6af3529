// The data folder as a stop would leave it after each write of a record or preference file:
// while watching, every such write keeps a copy of the records and the preference file, and a
// copy can be put back in place of the folder's own, for the next start to find.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "runtime/PrefsStore.h"
#include "support/PlayerGoods.h"
#include "userdata/LocalManagerBase.h"

namespace brimtest {

class KillPoints {
public:
    explicit KillPoints(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
    ~KillPoints() { Stop(); }
    KillPoints(const KillPoints&) = delete;
    KillPoints& operator=(const KillPoints&) = delete;

    /// Keeps the folder as it is now, then after every write.
    void Watch() {
        Take();
        Brimlet::detail::onRecordFileWritten = [this](const std::string&) { Take(); };
        rt::PrefsStore::onFileWritten = [this](const std::filesystem::path&) { Take(); };
    }
    void Stop() {
        Brimlet::detail::onRecordFileWritten = nullptr;
        rt::PrefsStore::onFileWritten = nullptr;
    }
    /// Points kept: the one before the first write, then one per write.
    size_t count() const { return count_; }
    /// Puts point n in place of the folder's records and preferences (the app must be stopped).
    void Restore(size_t n) const {
        namespace fs = std::filesystem;
        fs::remove_all(dataDir_ / "localdata");
        fs::remove(dataDir_ / "prefs.txt");
        const fs::path from = Point(n);
        if (fs::exists(from / "localdata")) fs::copy(from / "localdata", dataDir_ / "localdata", fs::copy_options::recursive);
        if (fs::exists(from / "prefs.txt")) fs::copy_file(from / "prefs.txt", dataDir_ / "prefs.txt");
    }

    /// A start of the app whose stop happens while `whileStopped` runs.
    using Start = std::function<void(const std::function<void()>& whileStopped)>;
    /// Starts on every point in turn: the player's goods are `before` or `after`, never anything
    /// else, no reward is left pending, and a second start keeps them. Both ends are seen.
    void ExpectEachStartAsBeforeOrAfter(const Goods& before, const Goods& after, const Start& start) {
        Stop();
        ASSERT_NE(after, before) << "the road changed nothing";
        bool sawBefore = false, sawAfter = false;
        for (size_t n = 0; n < count_; ++n) {
            SCOPED_TRACE("stopped after write " + std::to_string(n));
            start([&] { Restore(n); });
            const Goods started = ReadGoods();
            EXPECT_TRUE(started == before || started == after)
                << "started with " << started << "\nbefore: " << before << "\nafter:  " << after;
            const auto& pending = Brimlet::UserData::Instance().statistics().rewardInfos();
            EXPECT_FALSE(pending && !pending->empty()) << "pending rewards left";
            sawBefore = sawBefore || started == before;
            sawAfter = sawAfter || started == after;
            start({});
            EXPECT_EQ(ReadGoods(), started) << "a second start";
        }
        EXPECT_TRUE(sawBefore);
        EXPECT_TRUE(sawAfter);
    }

private:
    std::filesystem::path Point(size_t n) const { return dataDir_ / "kill_points" / std::to_string(n); }
    void Take() {
        namespace fs = std::filesystem;
        const fs::path to = Point(count_++);
        fs::create_directories(to);
        if (fs::exists(dataDir_ / "localdata")) fs::copy(dataDir_ / "localdata", to / "localdata", fs::copy_options::recursive);
        if (fs::exists(dataDir_ / "prefs.txt")) fs::copy_file(dataDir_ / "prefs.txt", to / "prefs.txt");
    }

    std::filesystem::path dataDir_;
    size_t count_ = 0;
};

}  // namespace brimtest
