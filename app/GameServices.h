// The desktop's platform services and settings, handed to the game for the whole run.
#pragma once

#include <filesystem>
#include <memory>

#include "AppOptions.h"
#include "platform/Analytics.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "platform/NativeDialogs.h"
#include "platform/PlatformSettings.h"
#include "platform/Reachability.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/StorePage.h"
#include "platform/UiOverlayPresenter.h"

namespace rt {
class Engine;
}

namespace brimlet {

/// The shipped settings (beside the program, else the source tree's), a developer's file in the
/// data folder over them, then the command line: --server for the game and content servers, and
/// --offline, which leaves every service address empty.
platform::PlatformSettings LoadSettings(const AppOptions& options, const std::filesystem::path& exeDir,
                                        const std::filesystem::path& dataDir);

/// Installs the services on construction and takes them back on destruction.
class GameServices {
public:
    GameServices(rt::Engine& engine, const platform::PlatformSettings& settings, const std::filesystem::path& dataDir,
                 bool window);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

private:
    platform::DesktopAnalytics analytics_;
    platform::DesktopDeviceInfo device_;
    platform::DesktopDialogs dialogs_;
    platform::UiOverlayPresenter presenter_;
    platform::DesktopStorePage store_;
    platform::SimulatedAdNetwork ads_;
    platform::HttpClient http_;
    /// Verifies the game server; none when playing offline.
    std::unique_ptr<platform::HttpReachability> reachability_;
};

}  // namespace brimlet
