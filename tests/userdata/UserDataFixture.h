// A headless engine with the player's stores set up for the user id "uid", a fake wall clock,
// the built-in game options and recorded device alerts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/Utils.h"
#include "platform/doubles/RecordingDevice.h"
#include "foundation/BrimSDK.h"
#include "support/HeadlessFixture.h"
#include "foundation/DialogManager.h"
#include "userdata/GameConfig.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace brimtest {

class UserDataFixture : public HeadlessFixture {
protected:
    /// 2024-03-03 12:00:00 UTC.
    static constexpr int64_t kStartTime = 1709467200;

    void SetUp() override {
        HeadlessFixture::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        now = kStartTime;
        Brimlet::Utils::SetClock([this] { return now; });
        Brimlet::DialogManager::nativeDialogs = &dialogs;
        Brimlet::GameConfig::option = {};
        Brimlet::GameConfig::option.DummyGameSpec();
        SetUids();
        Brimlet::UserData::NewInstance();
    }
    void TearDown() override {
        Brimlet::DialogManager::nativeDialogs = nullptr;
        Brimlet::Utils::SetClock({});
        Brimlet::LocalDataManager::Instance().Reset();
        Brimlet::PlayerPrefsManager::Reset();
        HeadlessFixture::TearDown();
    }
    /// A new engine on the same folder, as a second launch of the app; `whileStopped` runs
    /// when the first has ended.
    void Relaunch(const std::function<void()>& whileStopped = {}) {
        Restart(whileStopped);
        SetUids();
        Brimlet::UserData::NewInstance();
    }
    static void SetUids() {
        Brimlet::LocalDataManager::Instance().SetUID("uid");
        Brimlet::PlayerPrefsManager::SetUID("uid");
    }
    std::filesystem::path RecordFolder() const { return dataDir() / "localdata" / "uid_uid" / "data"; }
    std::filesystem::path RecordPath(const std::string& name) const { return RecordFolder() / (name + ".dat"); }

    int64_t now = kStartTime;
    platform::RecordingDialogs dialogs;
};

}  // namespace brimtest
