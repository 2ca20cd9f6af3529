/*
 * Checks that a record survives on disk through damage, a full disk and a killed process. Writing
 * goes through a file ending in ".tmp" beside the record, which tests replace with a link or a
 * pipe to make the write fail at a chosen point. Opening gives defaults when the file cannot be
 * read and sets damaged bytes aside under a ".damaged" name. The fixture supplies the user's
 * folder, the logged problems and the recorded dialogs.
 */
#include "userdata/LocalDataManager.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "UserDataFixture.h"
#include "userdata/CommonData.h"
#include "userdata/TaskData.h"

namespace {

namespace fs = std::filesystem;
using Brimlet::CommonData;
using Brimlet::LocalDataManager;

class LocalDataManagerTest : public brimtest::UserDataFixture {
protected:
    // Puts bytes on disk without the manager. The folder is created here because one test removes
    // it before every case.
    void WriteRaw(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string ReadRaw(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LocalDataManagerTest, WritesTheRecordUnderTheUsersFolderAndReadsItBack) {
    CommonData record;
    record.level = 42;
    record.tutorialWatchList = {3, 1};
    record.Sum(Brimlet::E_Goods::COIN, 5);
    const std::string path = LocalDataManager::Instance().Write(record);
    EXPECT_EQ(path, RecordPath("CommonData").string());

    // A shorter record written over a longer one reads back as itself.
    record.tutorialWatchList.clear();
    LocalDataManager::Instance().Write(record);
    CommonData read;
    EXPECT_TRUE(LocalDataManager::Instance().Open(read));
    EXPECT_EQ(read.level, 42);
    EXPECT_EQ(read.coin(), 1005);
    EXPECT_TRUE(read.tutorialWatchList.empty());
    EXPECT_TRUE(problems().empty());
}

TEST_F(LocalDataManagerTest, APathBeforeTheUserIdIsEmptyAndLogged) {
    // Forgets the user id, without which there is no folder to build a path from.
    LocalDataManager::Instance().Reset();
    EXPECT_FALSE(LocalDataManager::Instance().isReady());
    EXPECT_EQ(LocalDataManager::Instance().GetPath("CommonData"), "");
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("SetUID()"), std::string::npos);
}

TEST_F(LocalDataManagerTest, AMissingFileIsAFirstStartWithNothingKeptAside) {
    CommonData read;
    // A value other than the default, so that the level of 1 afterwards shows that Open reset the
    // record and did not just leave it alone.
    read.level = 9;
    EXPECT_FALSE(LocalDataManager::Instance().Open(read));
    EXPECT_EQ(read.level, 1);
    EXPECT_TRUE(problems().empty());
    EXPECT_FALSE(fs::exists(RecordPath("CommonData").string() + ".damaged"));
}

TEST_F(LocalDataManagerTest, AnUnreadableFileGivesDefaultsIsKeptAsideAndSavesCarryOn) {
    Brimlet::TaskData other;
    other.currentGroup = 4;
    // The bytes of an intact file that holds another record type, used below to check that the
    // type is verified on reading.
    const std::string wrongType = ReadRaw(LocalDataManager::Instance().Write(other));
    CommonData good;
    good.level = 7;
    const std::string goodBytes = ReadRaw(LocalDataManager::Instance().Write(good));

    struct Case {
        const char* name;
        std::string bytes;
        bool keptAside;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"garbage", "not a record at all, just text", true},
        {"truncated", goodBytes.substr(0, goodBytes.size() / 2), true},
        {"wrong type", wrongType, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by the previous case would push the next one to a numbered name, and the
        // check for ".damaged" would then read old bytes.
        fs::remove_all(RecordFolder());
        WriteRaw(RecordPath("CommonData"), c.bytes);

        CommonData read;
        read.level = 99;
        EXPECT_FALSE(LocalDataManager::Instance().Open(read));
        EXPECT_EQ(read.level, 1);
        EXPECT_EQ(read.coin(), 1000);
        const fs::path aside = RecordPath("CommonData").string() + ".damaged";
        EXPECT_EQ(fs::exists(aside), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(ReadRaw(aside), c.bytes);
        }

        // The next save writes the file again; the copy aside stays.
        read.level = 3;
        LocalDataManager::Instance().Write(read);
        CommonData again;
        EXPECT_TRUE(LocalDataManager::Instance().Open(again));
        EXPECT_EQ(again.level, 3);
        if (c.keptAside) {
            EXPECT_EQ(ReadRaw(aside), c.bytes);
        }
    }
}

// The same file is damaged twice in a row. The second copy must take a new name, or the first
// would be lost.
TEST_F(LocalDataManagerTest, ASecondDamagedFileIsKeptBesideTheFirst) {
    for (const char* bytes : {"first bad", "second bad"}) {
        WriteRaw(RecordPath("CommonData"), bytes);
        CommonData read;
        EXPECT_FALSE(LocalDataManager::Instance().Open(read));
    }
    EXPECT_EQ(ReadRaw(RecordPath("CommonData").string() + ".damaged"), "first bad");
    EXPECT_EQ(ReadRaw(RecordPath("CommonData").string() + ".damaged1"), "second bad");
}

// The temporary file of the write is made a link to a device that is always full.
TEST_F(LocalDataManagerTest, AFullDiskKeepsThePreviousFileAndShowsOneAlert) {
    CommonData record;
    record.level = 5;
    LocalDataManager::Instance().Write(record);
    const std::string before = ReadRaw(RecordPath("CommonData"));
    // Writes to /dev/full fail with "no space left", so the failure hits the temporary file while
    // the record itself stays untouched.
    ASSERT_EQ(::symlink("/dev/full", (RecordPath("CommonData").string() + ".tmp").c_str()), 0);

    record.level = 6;
    LocalDataManager::Instance().Write(record);
    // Later writes in the same moment fail too but ask for no second alert.
    ASSERT_EQ(::symlink("/dev/full", (RecordPath("CommonData").string() + ".tmp").c_str()), 0);
    LocalDataManager::Instance().Write(record);

    EXPECT_EQ(ReadRaw(RecordPath("CommonData")), before);
    // The record in memory keeps the unsaved change, so a later save can still store it.
    EXPECT_EQ(record.level, 6);
    // The alert comes about half a second after the failure: none at 0.4 seconds, and a single one
    // at 0.6 for both failed writes.
    Advance(0.4);
    EXPECT_TRUE(dialogs.alerts.empty());
    Advance(0.2);
    ASSERT_EQ(dialogs.alerts.size(), 1u);
    EXPECT_EQ(dialogs.alerts[0].message, "Disk Full!\nPlease free up some space and try again");
    EXPECT_EQ(dialogs.alerts[0].button, "OK");
    dialogs.alerts[0].onPressed();

    // The next save, with space again, goes through.
    LocalDataManager::Instance().Write(record);
    CommonData read;
    EXPECT_TRUE(LocalDataManager::Instance().Open(read));
    EXPECT_EQ(read.level, 6);
}

// A child process writes a large record into a pipe standing in for the temporary file and is
// killed in the middle of the write.
TEST_F(LocalDataManagerTest, AKillDuringAWriteLeavesThePreviousFile) {
    CommonData record;
    record.level = 11;
    LocalDataManager::Instance().Write(record);
    const std::string before = ReadRaw(RecordPath("CommonData"));

    const std::string temp = RecordPath("CommonData").string() + ".tmp";
    ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0);
    // Opened before the fork, because opening a pipe for writing waits until there is a reader.
    // O_NONBLOCK keeps this open, and the reads below, from waiting for the child.
    const int reader = ::open(temp.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CommonData big;
        big.level = 12;
        // Far more than a pipe holds by default on Linux, 64 KiB, so the child gets stuck in the
        // middle of its write.
        big.tutorialWatchList.assign(200000, 1);
        LocalDataManager::Instance().Write(big);
        ::_exit(0);
    }
    // Wait until the child has begun writing, then kill it with the pipe full.
    char buffer[4096];
    ssize_t got = 0;
    // Tries for about five seconds at most. It stops at the first bytes read, so no more than one
    // buffer is drained and the child cannot finish.
    for (int i = 0; i < 5000 && got <= 0; ++i) {
        got = ::read(reader, buffer, sizeof buffer);
        if (got <= 0) ::usleep(1000);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(reader);
    EXPECT_GT(got, 0);
    // The child ended by the signal and did not reach _exit, so the write was indeed cut off.
    EXPECT_TRUE(WIFSIGNALED(status));
    ::unlink(temp.c_str());

    EXPECT_EQ(ReadRaw(RecordPath("CommonData")), before);
    CommonData read;
    EXPECT_TRUE(LocalDataManager::Instance().Open(read));
    EXPECT_EQ(read.level, 11);
}

TEST_F(LocalDataManagerTest, DeleteRemovesTheRecordFile) {
    LocalDataManager::Instance().Write(CommonData{});
    LocalDataManager::Instance().Delete<CommonData>();
    EXPECT_FALSE(fs::exists(RecordPath("CommonData")));
    // Deleting a record that has no file is allowed and logs nothing.
    LocalDataManager::Instance().Delete<CommonData>();
    EXPECT_TRUE(problems().empty());
}

}  // namespace
