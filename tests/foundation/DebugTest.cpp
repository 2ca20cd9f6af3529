/*
 * Checks the Debug helpers: log levels, the text dump of records and parameters, line trimming and
 * creation of the log file. The fixture redirects log output into a list, prefixing each message
 * with its level, so that tests can compare level and text together.
 */
#include "foundation/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/Utils.h"
#include "runtime/Log.h"
#include "support/DevelopmentLog.h"
#include "support/HeadlessFixture.h"

namespace {

using Brimlet::Debug;

struct Inner {
    static constexpr const char* kDumpName = "Inner";
    float fRate = 0.5f;
    // Debug calls this with its own visitor. The order of the calls sets the order of the dump,
    // and the names passed here are the ones printed.
    template <class V>
    void DumpFields(V& v) const { v("fRate", fRate); }
};

struct Sample {
    static constexpr const char* kDumpName = "Sample";
    int nCount = 3;
    std::vector<int> listValue{7, 8};
    // Left null on purpose: the dump leaves such a field out entirely, with no line for
    // listMissing between listValue and dicScore.
    std::shared_ptr<std::vector<int>> listMissing;
    std::map<std::string, int> dicScore{{"a", 1}};
    Inner inner;
    template <class V>
    void DumpFields(V& v) const {
        v("nCount", nCount);
        v("listValue", listValue);
        v("listMissing", listMissing);
        v("dicScore", dicScore);
        v("inner", inner);
    }
};

class DebugTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        rt::SetLogSink([this](rt::LogLevel level, std::string_view message) {
            lines.push_back(std::string(level == rt::LogLevel::Info ? "info " : level == rt::LogLevel::Warning ? "warning " : "error ") +
                            std::string(message));
        });
    }
    std::vector<std::string> lines;
};

TEST_F(DebugTest, LevelsAndJoinedParts) {
    BRIM_LOG({1, "a", nullptr});
    BRIM_LOG_WARNING("careful");
    Debug::LogError("broken");
    Debug::LogException(std::runtime_error("thrown"));
    // Errors and exceptions are logged in every build, while the info and warning lines are
    // expected only where kDevelopmentLog is true. The null part of the first message becomes an
    // empty string, which leaves the trailing ", ".
    const std::vector<std::string> errors = {"error broken", "error exception: thrown"};
    std::vector<std::string> all = {"info 1, a, ", "warning careful"};
    all.insert(all.end(), errors.begin(), errors.end());
    EXPECT_EQ(lines, brimtest::kDevelopmentLog ? all : errors);
}

TEST_F(DebugTest, DumpOfARecordWithAListAndADictionary) {
    // Parameters are handled by kind: a record is dumped field by field, a null is reported by its
    // zero-based position, here 1, and a plain value is printed as type=value.
    const std::string dump = Debug::MakeContext(Sample{}, nullptr, 5);
    EXPECT_EQ(dump,
              "Sample\n"
              "{\n"
              "    (int)nCount=3\n"
              "    (List<int>)listValue (Count:2)\n"
              "    {\n"
              "        (int)[0]=7\n"
              "        (int)[1]=8\n"
              "    }\n"
              "    (Dictionary<string,int>)dicScore (Count:1)\n"
              "    {\n"
              "        (int)[a]=1\n"
              "    }\n"
              "    (Inner)inner\n"
              "    {\n"
              "        (float)fRate=0.5\n"
              "    }\n"
              "}\n"
              "parameter[1]이 null입니다\n"
              "int=5\n");
    EXPECT_NE(Debug::outputString().find(dump), std::string::npos);
}

TEST_F(DebugTest, DeleteLinesKeepsTheRestEachWithAFeed) {
    // Lines are dropped from the front, and "c" gains a feed it did not have. Asking for more
    // lines than exist gives an empty string.
    EXPECT_EQ(Debug::DeleteLines("a\nb\nc", 1), "b\nc\n");
    EXPECT_EQ(Debug::DeleteLines("a\nb", 5), "");
}

TEST_F(DebugTest, LogFileIsMadeNewUnderTheWritableFolder) {
    // The file name is built from local time, so the zone is fixed along with the clock; in
    // another zone the hour in the expected name would differ.
    setenv("TZ", "UTC", 1);
    tzset();
    Brimlet::Utils::SetClock([] { return int64_t{1710000000}; });  // 2024-03-09 16:00:00 UTC
    ASSERT_TRUE(Debug::InitializeFileInfo());
    EXPECT_EQ(std::filesystem::path(Debug::localFilePath()), dataDir() / "Log" / "20240309_160000_Brim.txt");
    EXPECT_TRUE(std::filesystem::exists(Debug::localFilePath()));
    EXPECT_FALSE(Debug::InitializeFileInfo());  // the same second: the file is not made again
    EXPECT_EQ(lines.size(), 1u);
    // The clock is shared by the whole process, so the fixed one is taken out again before other
    // tests run.
    Brimlet::Utils::SetClock({});
}

}  // namespace
