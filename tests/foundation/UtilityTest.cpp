/*
 * Checks text, time, list, JSON, file, enumeration and layer helpers against literal expected
 * results. Helpers that need little beyond their arguments run as plain tests; those that touch
 * random numbers, frames, assets, scene objects or logged problems run on UtilitySceneTest, which
 * supplies a headless engine. The clock and the time zone outlive a single test, so the day-gap
 * test sets both and clears them at its end.
 */
#include "foundation/Utility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/EnumHelper.h"
#include "foundation/JsonHelper.h"
#include "runtime/Layers.h"
#include "foundation/Utils.h"
#include "foundation/YieldInstructionCache.h"
#include "support/HeadlessFixture.h"

namespace {

using Brimlet::Utility;
using Brimlet::Utils;

TEST(UtilityTest, TextHelpers) {
    struct Case {
        std::string got, want;
    };
    // The byte limit counts UTF-8 bytes and does not split a character: a Hangul syllable takes
    // three, so a limit of 4 holds one. The length limit counts characters: four fit in 4, while a
    // longer text keeps three and gets dots. For the times, 3725 is 1 * 3600 + 2 * 60 + 5; the
    // flag pads the leading parts, and seconds have two digits either way.
    const std::vector<Case> cases = {
        {Utility::GetAnimateNumber(1234567, true), "1,234,567"},
        {Utility::GetAnimateNumber(1234567, false), "1234567"},
        {Utility::LimitByteString("abcdef", 4), "abc.."},
        {Utility::LimitByteString("abc", 4), "abc"},
        {Utility::LimitByteString("가나다", 4), "가.."},
        {Utility::LimitLengthString("abcdef", 4), "abc..."},
        {Utility::LimitLengthString("abcd", 4), "abcd"},
        {Utility::LimitLengthString("가나다라마", 4), "가나다..."},
        {Utils::parseMinSec(425, false), "7:05"},
        {Utils::parseMinSec(425, true), "07:05"},
        {Utils::parseHourMinSec(3725, true), "01:02:05"},
        {Utils::parseHourMinSec(3725, false), "1:2:05"},
        {Utils::GetIntFormatToThreeDigitString(7), "007"},
        {Utils::GetIntFormatToThreeDigitString(42), "042"},
        {Utils::GetIntFormatToTwoDigitString(123), "123"},
        {Utility::UseStringBuilder("{0}/{1}", 3, 10), "3/10"},
        {Utility::UseStringBuilder("{0}", "x"), "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(Utility::GetOnlyNumberAtString("1,234"), 1234);
    EXPECT_EQ(Utility::GetOnlyNumberAtString("-"), 0);  // no digits: nothing to show but 0
    EXPECT_TRUE(Utility::IsDiskFull("Disk full"));
    EXPECT_FALSE(Utility::IsDiskFull("Disk Full"));
    EXPECT_TRUE(Utility::CheckIgnoreList("value__"));
}

TEST(UtilityTest, ListAndArrayHelpers) {
    std::vector<std::string> a{"A", "X", "B", "X"};
    // Takes out the first X and leaves the second, unlike ExceptList below, which drops both.
    Utility::ArrayRemove(a, std::string("X"));
    EXPECT_EQ(a, (std::vector<std::string>{"A", "B", "X"}));
    std::vector<std::string> b{"A", "X", "B", "X"};
    Utility::ExceptList(b, {"X"});
    EXPECT_EQ(b, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(Utility::AddListNotContains(b, std::string("A")));
    Utility::AddRangeListNotContains(b, {"C", "A", "C"});
    EXPECT_EQ(b, (std::vector<std::string>{"A", "B", "C"}));
    std::vector<int> copy;
    Utility::ArrayCopy(std::vector<int>{1, 2, 3}, copy, -1);
    EXPECT_EQ(copy, (std::vector<int>{1, 2, 3}));
    // A count past the end of the source fills up with zero; copy still held a 3 in that place, so
    // the old element is overwritten.
    Utility::ArrayCopy(std::vector<int>{1, 2}, copy, 3);
    EXPECT_EQ(copy, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(Utility::VerifyIsRange<int>(nullptr, 0));
    EXPECT_FALSE(Utility::VerifyIsRange(&copy, 3));
}

class UtilitySceneTest : public brimtest::HeadlessFixture {};

TEST_F(UtilitySceneTest, ShuffleLeavesTheTailAndFollowsTheSeed) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    Utility::ShuffleList(list, 5);
    EXPECT_EQ(std::vector<int>(list.begin() + 5, list.end()), (std::vector<int>{5, 6, 7}));
    std::vector<int> head(list.begin(), list.begin() + 5);
    std::sort(head.begin(), head.end());
    EXPECT_EQ(head, (std::vector<int>{0, 1, 2, 3, 4}));
    Restart();  // the same seed replays the same order
    std::vector<int> again{0, 1, 2, 3, 4, 5, 6, 7};
    Utility::ShuffleList(again, 5);
    EXPECT_EQ(again, list);
}

TEST_F(UtilitySceneTest, NumberCountShowsEachStepThenTheTargetAndCallsBack) {
    auto* label = rt::GameObject::Create("coins")->AddComponent<rt::Text>();
    int called = 0;
    Utility::AnimateNumber(label, 0, 100, false, [&] { ++called; }, 0.0f);
    std::vector<std::string> shown;
    // Counting from 0, frame i shows i * 4 for 25 frames, up to 96; then comes the target, and one
    // more frame shows that it stays.
    for (int f = 0; f < 27; ++f) {
        AdvanceFrames(1);
        shown.push_back(label->text());
    }
    std::vector<std::string> want;
    for (int i = 0; i < 25; ++i) want.push_back(std::to_string(i * 4));
    want.push_back("100");
    want.push_back("100");
    EXPECT_EQ(shown, want);
    EXPECT_EQ(called, 1);

    Utility::AnimateNumber(label, 100, 0, false, {}, 0.0f);
    // The first frame shows step 0, so the sixteenth shows step 15 of 25. The fraction is cut off
    // rather than rounded, which turns just under 40 into 39.
    AdvanceFrames(16);
    EXPECT_EQ(label->text(), "39");  // single precision: 60 % of the way is just below 40

    auto* doomed = rt::GameObject::Create("gone")->AddComponent<rt::Text>();
    Utility::AnimateNumber(doomed, 0, 1000, 10.0f, true, [&] { ++called; });
    AdvanceFrames(3);
    rt::Destroy(doomed->gameObject());
    AdvanceFrames(20);
    // Counts on from the 1 above; the count-down in between has an empty callback and adds
    // nothing.
    EXPECT_EQ(called, 2);  // the callback runs although the label went
}

TEST_F(UtilitySceneTest, DayGapCountsCalendarDaysAcrossSummerTime) {
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take up the changed TZ before local dates are worked out.
    tzset();
    struct Case {
        const char* name;
        int then, now, days;
    };
    // The gap is counted in local dates, not in blocks of 86400 seconds: 23:00 to 01:00 is 7200
    // seconds and still one day.
    const std::vector<Case> cases = {
        {"earlier today", 1710000000 - 3600, 1710000000, 0},
        {"yesterday 23:00 seen at 01:00", 1709935200, 1709942400, 1},  // 2024-03-08 23:00 / 03-09 01:00 CET
        // 2024-03-31, a 23-hour day, 10:00 CEST to 04-01 00:30 CEST: 14.5 hours, the next day.
        {"after the night clocks go forward", 1711872000, 1711924200, 1},
        // 2024-10-27, a 25-hour day, 10:00 CET to 23:30 CET: more than 24 hours, the same day.
        {"on the day clocks go back", 1730019600, 1730068200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utils::SetClock([&] { return int64_t{c.now}; });
        EXPECT_EQ(Utils::GetDayGapFromCertainTime(c.then), c.days);
    }
    Utils::SetClock([] { return int64_t{1000}; });
    EXPECT_EQ(Utils::GetTimeSecondGapFromNow(1600), 600);
    EXPECT_EQ(Utils::GetTargetTimeSecondFromEpoch(60), 1060);
    // Later tests in this process must not inherit the fixed clock or the Berlin zone.
    Utils::SetClock({});
    unsetenv("TZ");
    tzset();
}

struct Options {
    int nLevel = 1;
    std::string strName = "none";
    void WriteJson(platform::Json& j) const {
        j["nLevel"] = nLevel;
        j["strName"] = strName;
    }
    // A missing key leaves its member as it was, so reading merges the text over the values
    // already present.
    void ReadJson(const platform::Json& j) {
        if (j.contains("nLevel")) nLevel = j["nLevel"].get<int>();
        if (j.contains("strName")) strName = j["strName"].get<std::string>();
    }
    bool operator==(const Options&) const = default;
};

TEST_F(UtilitySceneTest, JsonReadsOverwriteOnlyWhatTheTextHolds) {
    engine().assets().RegisterText("options.json", R"({"nLevel": 7})");
    Options o;
    // Differs from the default, so a reader that reset the object first would be caught.
    o.strName = "kept";
    ASSERT_TRUE(Utility::ToJsonFromResources(o, "options.json"));
    EXPECT_EQ(o, (Options{7, "kept"}));

    const std::vector<Options> list{{1, "a"}, {2, "b"}};
    EXPECT_EQ(Utility::ToJson(list), R"({"Items":[{"nLevel":1,"strName":"a"},{"nLevel":2,"strName":"b"}]})");
    // ToJson wraps a list in an object under Items, and FromJson reads that form back; the
    // JsonHelper pair below works on the bare array.
    EXPECT_EQ(Utility::FromJson<Options>(Utility::ToJson(list)), list);
    const std::string bare = Brimlet::JsonHelper::arrayToJson(list);
    EXPECT_EQ(bare, R"([{"nLevel":1,"strName":"a"},{"nLevel":2,"strName":"b"}])");
    EXPECT_EQ(Brimlet::JsonHelper::getJsonArray<Options>(bare), list);
    EXPECT_EQ(Brimlet::JsonHelper::getJsonArray<int>("[3, 4]"), (std::vector<int>{3, 4}));
    // Checked before the bad text, so the single problem counted below must come from it.
    EXPECT_TRUE(problems().empty());
    EXPECT_TRUE(Utility::FromJson<Options>("not json").empty());
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(UtilitySceneTest, CopyAllFilesCopiesTheWholeTree) {
    namespace fs = std::filesystem;
    const fs::path from = dataDir() / "tmp", to = dataDir() / "bundles";
    fs::create_directories(from / "nested" / "deep");
    // The unnamed streams close at the end of their statements, so the files are complete before
    // the copy starts.
    std::ofstream(from / "textbundle") << "no extension";
    std::ofstream(from / "nested" / "deep" / "a.manifest") << "new";
    fs::create_directories(to / "nested" / "deep");
    std::ofstream(to / "nested" / "deep" / "a.manifest") << "old";
    std::ofstream(to / "stale") << "stays";

    // True means failure here: both copies that work return false, and the missing source at the
    // end returns true. The flag decides whether files the source lacks are removed from the
    // target: stale survives false and is gone after true.
    EXPECT_FALSE(Utility::CopyAllFiles(from.string(), to.string(), false));
    EXPECT_TRUE(fs::exists(to / "textbundle"));
    EXPECT_TRUE(fs::exists(to / "stale"));
    std::ifstream in(to / "nested" / "deep" / "a.manifest");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "new");

    EXPECT_FALSE(Utility::CopyAllFiles(from.string(), to.string(), true));
    EXPECT_FALSE(fs::exists(to / "stale"));
    EXPECT_TRUE(Utility::CopyAllFiles((dataDir() / "missing").string(), to.string(), false));
}

TEST(UtilityTest, WaitsAreSharedPerExactDuration) {
    EXPECT_EQ(&Brimlet::YieldInstructionCache::WaitForSeconds(0.5f), &Brimlet::YieldInstructionCache::WaitForSeconds(0.5f));
    EXPECT_NE(&Brimlet::YieldInstructionCache::WaitForSeconds(0.5f), &Brimlet::YieldInstructionCache::WaitForSeconds(0.25f));
    // Floats near 0.1 lie about 7e-9 apart, so these two remain different keys although they
    // differ by only 1e-7.
    EXPECT_NE(&Brimlet::YieldInstructionCache::WaitForSeconds(0.1f), &Brimlet::YieldInstructionCache::WaitForSeconds(0.1000001f));
}

TEST(UtilityTest, DeviceQualityClasses) {
    using Q = Brimlet::E_DeviceQuality;
    // The three Android samples fall from High to Low with the release. They show that the limits
    // lie somewhere between the samples, not their exact values.
    EXPECT_EQ(Utility::DeviceQualityFor("Android", "Android OS 9 / API-28 (PPR1)"), Q::High);
    EXPECT_EQ(Utility::DeviceQualityFor("Android", "Android OS 5 / API-21 (LRX)"), Q::Medium);
    EXPECT_EQ(Utility::DeviceQualityFor("Android", "Android OS 4 / API-18 (JSS)"), Q::Low);
    EXPECT_EQ(Utility::DeviceQualityFor("iOS", "iPhone OS 7.1"), Q::Medium);
    EXPECT_EQ(Utility::DeviceQualityFor("Linux", "6.1"), Q::High);
}

enum class E_Slot { Hat = 11, Bag = 21, WEAR_ALL = 22 };

}  // namespace

// A specialization must stand in a namespace that encloses the template, so the unnamed namespace
// is closed around it, and it must come before the first use.
template <>
struct Brimlet::EnumNames<E_Slot> {
    // WEAR_ALL is 22 but stands first here, while AllValues is expected in value order: 11, 21,
    // 22.
    static constexpr std::pair<E_Slot, const char*> entries[] = {{E_Slot::WEAR_ALL, "WEAR_ALL"}, {E_Slot::Hat, "Hat"}, {E_Slot::Bag, "Bag"}};
};

namespace {

TEST(UtilityTest, EnumerationNamesAndValues) {
    EXPECT_EQ(Brimlet::EnumHelper::GetEnumString(E_Slot::Bag), "Bag");
    EXPECT_EQ(Brimlet::EnumHelper::GetEnumString(static_cast<E_Slot>(5)), "5");
    EXPECT_EQ(Brimlet::EnumHelper::AllValues<E_Slot>(), (std::vector<E_Slot>{E_Slot::Hat, E_Slot::Bag, E_Slot::WEAR_ALL}));
    // The same address twice: callers share one list by reference instead of getting a copy each.
    EXPECT_EQ(&Brimlet::EnumHelper::AllValues<E_Slot>(), &Brimlet::EnumHelper::AllValues<E_Slot>());
}

}  // namespace

TEST_F(UtilitySceneTest, LayerByNameReachesEveryChildAndAnUnknownNameChangesNothing) {
    rt::GameObject* root = rt::GameObject::Create("toast");
    rt::GameObject* child = rt::GameObject::Create("visual", root->transform());
    child->SetActive(false);
    Utility::SetLayerObjAndChild(root, "GameEffect");
    EXPECT_EQ(root->layer(), rt::Layers::NameToLayer("GameEffect"));
    EXPECT_EQ(child->layer(), root->layer()) << "inactive children too";
    // An unknown name is logged as a problem and leaves the layers alone rather than falling back
    // to another one.
    Utility::SetLayerObjAndChild(root, "NoSuchLayer");
    EXPECT_EQ(child->layer(), rt::Layers::NameToLayer("GameEffect"));
    EXPECT_FALSE(problems().empty());
}
