/*
 * Drives rt::PrefsStore through real files: tests set values, save, open a second store on the
 * same path and compare what comes back, often with the bytes on disk as well. PrefsStoreTestBase
 * gives each test a fresh temporary folder and captures the log, so a logged error, or its
 * absence, is checked as part of the behaviour. Three fixtures build on it: a plain one, one run
 * per damaged file content and one run per obstacle that blocks a save. MakeFolder has to run
 * before dir_ or log_ is used, and RemoveFolder has to run before the fixture is destroyed.
 */
#include "runtime/PrefsStore.h"

#include "runtime/Log.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Reads raw bytes, so carriage returns and NULs arrive unchanged. A file that cannot be opened
// gives an empty string, just like an empty file; check existence separately where the difference
// matters.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so a store constructed on the next line sees the complete content.
// Streaming a std::string writes its full length, including embedded NULs.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Deliberately not derived from ::testing::Test: TestWithParam already derives from Test, so a
// fixture combining the two would otherwise contain two Test bases. Each fixture therefore
// forwards SetUp and TearDown itself.
class PrefsStoreTestBase {
protected:
    void MakeFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-store-test-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so pattern holds the real folder name only after
        // this call. ASSERT needs a void function; when it fails during SetUp, gtest skips the
        // test body.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The sink captures this, so it must be replaced before the fixture dies. The message is
        // copied because a string_view does not keep its text alive.
        rt::SetLogSink([this](rt::LogLevel level, std::string_view message) {
            log_.emplace_back(level, std::string(message));
        });
    }

    void RemoveFolder() {
        rt::SetLogSink({});
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path File() const { return dir_ / "prefs.txt"; }

    // Covers the whole test so far, because log_ is not cleared between steps; a count of 1 after
    // several operations means that the others logged no error.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& [level, message] : log_) {
            if (level == rt::LogLevel::Error) errors.push_back(message);
        }
        return errors;
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in unspecified order; sorting lets tests compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    // Keeps messages of every level in order of arrival, so a test can also require that nothing
    // at all was logged.
    std::vector<std::pair<rt::LogLevel, std::string>> log_;
};

class PrefsStoreTest : public PrefsStoreTestBase, public ::testing::Test {
protected:
    void SetUp() override { MakeFolder(); }
    void TearDown() override { RemoveFolder(); }
};

// Compares floats by representation, because == treats -0.0f and +0.0f as equal although their
// bits are 0x80000000 and 0.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(PrefsStoreTest, AllTypesSurviveARestartExactly) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"min", std::numeric_limits<int>::min()}, {"max", std::numeric_limits<int>::max()}, {"", -1}};
    // 1e-38f lies below the smallest normal float, about 1.18e-38, so it and denorm_min fail if
    // parsing flushes tiny values to zero or rejects them as out of range.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"subnormal", 1e-38f},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"-inf", -std::numeric_limits<float>::infinity()},
        {"third", 1.0f / 3.0f},
    };
    // The values attack the file format itself: separators, line breaks, backslashes, and text
    // that imitates a record and an end line. The s suffix keeps embedded NULs: "a\0b\0"s has 4
    // bytes, while a plain literal would be cut to "a".
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"key with spaces", "value with spaces "},
        {"k=v", "a=b=c"},
        {"multi\nline\r\nkey", "line one\nline two\r\n"},
        {"backslash", "C:\\new\\x41 \\\\n"},
        {"controls", "\x01\t\x1f\x7f"},
        {"\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", "gr\xc3\xbc\xc3\x9f \xe2\x82\xac"},
        {"not utf-8", "\xff\xfe\x80"},
        {"nul\0key"s, "a\0b\0"s},
        {"looks like a record", "\nint 1 x 5\nend 1\n"},
    };

    const fs::path file = dir_ / "missing" / "folders" / "prefs.txt";  // Save creates them
    {
        rt::PrefsStore store(file);
        for (const auto& [key, value] : ints) store.SetInt(key, value);
        for (const auto& [key, value] : floats) store.SetFloat(key, value);
        for (const auto& [key, value] : strings) store.SetString(key, value);
        ASSERT_TRUE(store.Save());
    }

    rt::PrefsStore reloaded(file);
    // The defaults differ from every stored value, so a lost key cannot pass by accident, as
    // "zero" would with a default of 0.
    for (const auto& [key, value] : ints) EXPECT_EQ(reloaded.GetInt(key, 42), value) << key;
    for (const auto& [key, value] : floats) EXPECT_EQ(Bits(reloaded.GetFloat(key, 42.0f)), Bits(value)) << key;
    for (const auto& [key, value] : strings) EXPECT_EQ(reloaded.GetString(key, "default"), value) << key;
    EXPECT_TRUE(Errors().empty());

    // Escaping keeps every record on its own line: header, one line per key, end line.
    const std::string text = ReadBytes(file);
    EXPECT_EQ(text.rfind("brimlet-prefs 1\n", 0), 0u);
    // Here that is 4 ints, 7 floats and 10 strings plus header and end line, 23 line breaks in
    // all.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<std::ptrdiff_t>(ints.size() + floats.size() + strings.size() + 2));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(PrefsStoreTest, FileContentDoesNotDependOnInsertionOrder) {
    const fs::path first = dir_ / "a.txt";
    const fs::path second = dir_ / "b.txt";
    {
        rt::PrefsStore store(first);
        store.SetInt("b", 2);
        store.SetString("a", "x");
        store.SetFloat("c", 0.5f);
        store.SetInt("\xc3\xa9", 3);  // high bytes sort after ASCII
        ASSERT_TRUE(store.Save());
    }
    {
        rt::PrefsStore store(second);
        store.SetInt("\xc3\xa9", 3);
        store.SetFloat("c", 0.5f);
        // The value 9 is overwritten two lines below; the file must hold only the final value and
        // no trace of the earlier write.
        store.SetInt("b", 9);
        store.SetString("a", "x");
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
}

// A record is type, key length, key and value; a string also has a length before its value.
// Lengths count decoded bytes: "user name" is 9, and a, line break, b, space, c, backslash make 6
// although the escaped text is longer. The end line gives the number of records, here 4.
TEST_F(PrefsStoreTest, ReadsAHandWrittenFile) {
    // Records in any order; escapes decode to the raw bytes the lengths count.
    WriteBytes(File(),
               "brimlet-prefs 1\n"
               "string 9 user name 6 a\\nb c\\\\\n"
               "float 6 volume 0.75\n"
               "int 4 lang -3\n"
               "string 2 \\x00= 0 \n"
               "end 4\n");
    rt::PrefsStore store(File());
    EXPECT_EQ(store.GetString("user name"), "a\nb c\\");
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetInt("lang"), -3);
    EXPECT_TRUE(store.HasKey("\0="s));
    // Getting "" instead of "default" proves that an empty value is stored, which is not the same
    // as a missing key.
    EXPECT_EQ(store.GetString("\0="s, "default"), "");
    EXPECT_TRUE(Errors().empty());
}

// Reads do not convert: the string "7" read as an int gives the default -1, not 7. A key has one
// value of one type, so after SetInt the text under "replaced" is gone.
TEST_F(PrefsStoreTest, ReadsOfAnotherTypeGiveTheDefault) {
    {
        rt::PrefsStore store(File());
        store.SetInt("int", 5);
        store.SetFloat("float", 1.5f);
        store.SetString("string", "7");
        store.SetString("replaced", "text");
        store.SetInt("replaced", 8);  // a write of another type replaces the value
        ASSERT_TRUE(store.Save());
    }
    rt::PrefsStore store(File());  // types survive the file, too
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "def"), "def");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "def"), "def");
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("replaced", -1), 8);
    EXPECT_EQ(store.GetString("replaced", "def"), "def");

    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_TRUE(store.HasKey("float"));
}

// Each block opens a new store, so a deletion counts only if the previous Save wrote it to the
// file.
TEST_F(PrefsStoreTest, DeletionsPersistAfterSave) {
    {
        rt::PrefsStore store(File());
        store.SetInt("a", 1);
        store.SetFloat("b", 2.0f);
        store.SetString("c", "3");
        ASSERT_TRUE(store.Save());
    }
    {
        rt::PrefsStore store(File());
        store.DeleteKey("b");
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    {
        rt::PrefsStore store(File());
        EXPECT_EQ(store.GetInt("a"), 1);
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetString("c"), "3");
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    rt::PrefsStore store(File());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    {
        rt::PrefsStore store(File());  // missing file: the normal first start
        EXPECT_TRUE(store.Save());
        // Deleting from an empty store changes nothing. If either call marked the store as
        // changed, the next Save would create a file and FolderEntries would show it.
        store.DeleteKey("x");
        store.DeleteAll();
        EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_TRUE(log_.empty());

    {
        rt::PrefsStore store(File());
        store.SetFloat("zero", 0.0f);
        store.SetString("s", "v");
        ASSERT_TRUE(store.Save());
    }
    // Removing the file behind the store's back shows whether a later Save writes at all.
    rt::PrefsStore store(File());
    // The removal has to come after the store is constructed: the values must already be in memory
    // for the two writes below to count as equal.
    fs::remove(File());
    store.SetString("s", "v");
    store.SetFloat("zero", 0.0f);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(File())) << "setting an equal value is not a change";

    // The two zeros compare equal with ==, so detecting this change takes a comparison that sees
    // the sign bit.
    store.SetFloat("zero", -0.0f);
    EXPECT_TRUE(store.Save());
    ASSERT_TRUE(fs::exists(File())) << "-0 differs from +0";
    EXPECT_EQ(Bits(rt::PrefsStore(File()).GetFloat("zero", 1.0f)), Bits(-0.0f));
}

// The name becomes part of the gtest test name, so it must be unique and free of spaces. The
// content is a std::string because it may contain NULs.
struct CorruptCase {
    const char* name;
    std::string content;
};

// gtest finds this by argument-dependent lookup and prints the case name in its messages instead
// of a dump of the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class PrefsStoreCorruptTest : public PrefsStoreTestBase, public ::testing::TestWithParam<CorruptCase> {
protected:
    void SetUp() override { MakeFolder(); }
    void TearDown() override { RemoveFolder(); }
};

// Every case starts with a valid record, so a half-load would show up as a "good" key.
const std::string kGood = "brimlet-prefs 1\nint 4 good 1\n";

// Where a second record follows kGood, the end line usually says 2, so the count is right and only
// the intended defect can cause the rejection. In IntOverflow the number is INT_MAX + 1; in
// KeyShorterThanLength the 5 key bytes swallow "abc 1", leaving no value.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsStoreCorruptTest,
    ::testing::Values(CorruptCase{"GarbageBytes", "\x89PNG\r\n\x1a\n\0\0\xff\xfe"s},
                      CorruptCase{"Empty", ""},
                      CorruptCase{"WrongHeader", "brimlet-prefs 2\nint 4 good 1\nend 1\n"},
                      CorruptCase{"HeaderWithCarriageReturn", "brimlet-prefs 1\r\nint 4 good 1\nend 1\n"},
                      CorruptCase{"TruncatedString", kGood + "string 3 key 10 abc"},
                      CorruptCase{"TruncatedKey", kGood + "int 9 ab"},
                      CorruptCase{"MissingEndLine", kGood},
                      CorruptCase{"EndCountWrong", kGood + "end 2\n"},
                      CorruptCase{"ContentAfterEnd", kGood + "end 1\nint 1 x 2\n"},
                      CorruptCase{"BadInt", kGood + "int 1 a 12x\nend 2\n"},
                      CorruptCase{"IntOverflow", kGood + "int 1 a 2147483648\nend 2\n"},
                      CorruptCase{"EmptyNumber", kGood + "int 1 a \nend 2\n"},
                      CorruptCase{"BadFloat", kGood + "float 1 a 0.5.5\nend 2\n"},
                      CorruptCase{"FloatOutOfRange", kGood + "float 1 a 1e50\nend 2\n"},
                      CorruptCase{"KeyShorterThanLength", kGood + "int 5 abc 1\nend 2\n"},
                      CorruptCase{"StringLongerThanLength", kGood + "string 1 a 2 abc\nend 2\n"},
                      CorruptCase{"NegativeLength", kGood + "int -1 a 1\nend 2\n"},
                      CorruptCase{"BadEscape", kGood + "string 1 a 1 \\q\nend 2\n"},
                      CorruptCase{"RawLineBreakInValue", kGood + "string 1 a 3 a\nb\nend 2\n"},
                      CorruptCase{"UnknownType", kGood + "bool 1 a 1\nend 2\n"},
                      CorruptCase{"DuplicateKey", kGood + "int 4 good 2\nend 2\n"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// Loading is all or nothing: a valid record ahead of the damage is not kept. The single folder
// entry shows that the file was renamed, not copied, which frees the original name for the later
// Save.
TEST_P(PrefsStoreCorruptTest, FileIsMovedAsideIntactAndStoreStartsEmpty) {
    const std::string& content = GetParam().content;
    WriteBytes(File(), content);

    rt::PrefsStore store(File());
    EXPECT_FALSE(store.HasKey("good"));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.txt.corrupt-1"});
    EXPECT_EQ(ReadBytes(dir_ / "prefs.txt.corrupt-1"), content);
    const std::vector<std::string> errors = Errors();
    // ASSERT rather than EXPECT, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(File().string()), std::string::npos) << errors[0];

    // The store is usable afterwards.
    store.SetInt("fresh", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(rt::PrefsStore(File()).GetInt("fresh"), 3);
}

// The suffix is the next free number: corrupt-1 is taken when the second file is set aside, so it
// becomes corrupt-2 and both contents survive.
TEST_F(PrefsStoreTest, SecondCorruptFileDoesNotReplaceTheFirst) {
    WriteBytes(File(), "first garbage");
    { rt::PrefsStore store(File()); }
    WriteBytes(File(), "second garbage");
    { rt::PrefsStore store(File()); }

    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.txt.corrupt-1", "prefs.txt.corrupt-2"}));
    EXPECT_EQ(ReadBytes(dir_ / "prefs.txt.corrupt-1"), "first garbage");
    EXPECT_EQ(ReadBytes(dir_ / "prefs.txt.corrupt-2"), "second garbage");
}

struct ObstacleCase {
    const char* name;
    const char* path;  // relative to the test folder; the prefs file is sub/prefs.txt
    bool folder;       // a folder, else a regular file
};

void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

class PrefsStoreSaveFailureTest : public PrefsStoreTestBase, public ::testing::TestWithParam<ObstacleCase> {
protected:
    void SetUp() override { MakeFolder(); }
    void TearDown() override { RemoveFolder(); }
};

// The obstacles block different steps: a non-empty folder cannot be replaced by the new file, a
// folder under the .tmp name keeps the temporary file from being written, and a file named sub
// leaves no folder to write into.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsStoreSaveFailureTest,
                         ::testing::Values(ObstacleCase{"TargetIsFolder", "sub/prefs.txt", true},
                                           ObstacleCase{"TemporaryNameIsFolder", "sub/prefs.txt.tmp", true},
                                           ObstacleCase{"ParentIsFile", "sub", false}),
                         [](const ::testing::TestParamInfo<ObstacleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_P(PrefsStoreSaveFailureTest, FailedSaveKeepsOldFileAndPendingChanges) {
    const fs::path file = dir_ / "sub" / "prefs.txt";
    const fs::path obstacle = dir_ / GetParam().path;

    rt::PrefsStore store(file);
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());

    // Clears the place for the obstacle. This removes the saved file in TargetIsFolder and the
    // whole sub folder in ParentIsFile, so only TemporaryNameIsFolder still has an old file to
    // compare.
    fs::remove_all(obstacle);
    if (GetParam().folder) {
        fs::create_directories(obstacle / "inside");  // not empty, so nothing may simply replace it
    } else {
        WriteBytes(obstacle, "in the way");
    }
    const bool oldFileLeft = fs::is_regular_file(file);
    const std::string before = oldFileLeft ? ReadBytes(file) : "";

    store.SetInt("x", 2);
    store.SetString("y", "new");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(store.GetInt("x"), 2);
    EXPECT_EQ(store.GetString("y"), "new");
    if (oldFileLeft) {
        EXPECT_EQ(ReadBytes(file), before);
    }
    if (GetParam().folder) {
        EXPECT_TRUE(fs::is_directory(obstacle / "inside"));
    } else {
        EXPECT_EQ(ReadBytes(obstacle), "in the way");
    }
    // In TemporaryNameIsFolder the obstacle itself has this name; in the other cases a failed save
    // must leave no temporary file behind.
    if (obstacle != file.string() + ".tmp") {
        EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    }

    // The changes stay pending, so the next Save writes them once the way is clear.
    fs::remove_all(obstacle);
    // Nothing was set since the failure, so this writes only if the failed Save left the changes
    // marked as pending. In ParentIsFile it must also create the sub folder again.
    EXPECT_TRUE(store.Save());
    rt::PrefsStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("x"), 2);
    EXPECT_EQ(reloaded.GetString("y"), "new");
}

// A folder is not damaged content: it is reported once and left in place, unlike the files in the
// corrupt cases.
TEST_F(PrefsStoreTest, FolderInPlaceOfTheFileIsNotMovedAside) {
    fs::create_directory(File());
    rt::PrefsStore store(File());
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.txt"});
    EXPECT_TRUE(fs::is_directory(File()));
}

}  // namespace
