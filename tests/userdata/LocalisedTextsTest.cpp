// Texts of the records and the facade that come from the string table once it is loaded.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/NativeDialogs.h"
#include "foundation/BrimSDK.h"
#include "tables/TablesFixture.h"
#include "foundation/DialogManager.h"
#include "userdata/CommonData.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"

namespace {

struct RecordingDialogs : platform::NativeDialogs {
    std::string lastMessage;
    void ShowToast(std::string) override {}
    void ShowAlert(std::string, std::string message, std::string, std::function<void()>) override { lastMessage = message; }
};

class LocalisedTextsTest : public brimtest::TablesFixture {
protected:
    void WriteStrings() {
        WriteTable("stringtable",
                   "1000,분, min,,,,,,,\n1001,시간, h,,,,,,,\nMe,나,Me,,,,,,,\n"
                   "130003,저장 공간,Storage is full,,,,,,,\n130004,k,Missing,,,,,,,\n");
    }
};

TEST_F(LocalisedTextsTest, RemainingTimeInMinutesOrHours) {
    WriteStrings();
    Load();
    EXPECT_EQ(Brimlet::TimerManager::GetRemainMMSSOrHour(125), "02:05");
    EXPECT_EQ(Brimlet::TimerManager::GetRemainMMSSOrHour(7300), "2 h");
    EXPECT_EQ(Brimlet::TimerManager::GetRemainHourMin(125), "2 min");
    EXPECT_EQ(Brimlet::TimerManager::GetRemainHourMin(3600), "1 h");
}

TEST_F(LocalisedTextsTest, DefaultNameIsTheTextOfMe) {
    WriteStrings();
    Load();
    Brimlet::LocalizationManager::Instance().SetCurrentLanuage(Brimlet::LocalizationManager::KOREAN);
    Brimlet::CommonData data;
    data.SetDefaultName();
    EXPECT_EQ(data.userName, "나");
}

TEST_F(LocalisedTextsTest, StorageAlertUsesItsRowOnceTheTablesAreLoaded) {
    RecordingDialogs dialogs;
    Brimlet::BrimSDK* sdk = Brimlet::BrimSDK::Instance();
    Brimlet::DialogManager::nativeDialogs = &dialogs;
    sdk->ShowLocalSpaceLackPopup({});
    Advance(0.6);
    EXPECT_EQ(dialogs.lastMessage, "Disk Full!\nPlease free up some space and try again") << "before the tables";
    WriteStrings();
    Load();
    sdk->ShowLocalSpaceLackPopup({});
    Advance(0.6);
    EXPECT_EQ(dialogs.lastMessage, "Storage is full");
    Brimlet::DialogManager::nativeDialogs = nullptr;
}

}  // namespace

namespace {

TEST_F(LocalisedTextsTest, TaskWayAndSlotFromThePropTables) {
    WriteStrings();
    WriteTable("episode_prop", "001_01,0,1,1,0,3,1,300,10,1,,,\n");
    WriteTable("episode_special_prop", "sp_001_01,0,1,001_01,5,7,,\n");
    Load();
    Brimlet::UserData& user = Brimlet::UserData::Instance();
    EXPECT_EQ(user.GetVestoraWay("001_01"), 1);
    EXPECT_EQ(user.GetVestoraWay("sp_001_01"), 2) << "a special task adds, whatever its row";
    EXPECT_EQ(user.GetSlotType("001_01"), 3);
    EXPECT_EQ(user.GetSlotType("sp_001_01"), 5);
    const size_t before = problems().size();
    EXPECT_EQ(user.GetVestoraWay("009_99"), -1) << "an id from an older save";
    EXPECT_EQ(user.GetSlotType("009_99"), -1);
    EXPECT_EQ(problems().size(), before + 2);
}

}  // namespace
