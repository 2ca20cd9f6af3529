// The built content's lobby of an episode on the simulated clock, in a fresh data folder, for the
// tests that open the game's popups over it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

#include "lobby/LobbyScene.h"
#include "runtime/Engine.h"
#include "runtime/Log.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/render/Graphics.h"
#include "sound/SoundTemplates.h"
#include "startup/SceneLoader.h"

namespace brimtest {

// The game's window on a 1366 x 768 display: the largest 9:16 that fits.
inline constexpr int kScreenWidth = 432;
inline constexpr int kScreenHeight = 768;

class LobbyPopupFixture : public ::testing::Test {
protected:
    /// Opens the lobby of `episode` on `backend` in a data folder named after `name`; `screen`
    /// sets the screen of a backend without a window of its own. `records` runs once the
    /// player's records are loaded, before the lobby first shows.
    void OpenLobby(const std::string& name, std::unique_ptr<rt::Backend> backend,
                   const std::optional<rt::ScreenMetrics>& screen, int episode = 1,
                   const std::function<void()>& records = {}) {
        dataDir_ = std::filesystem::temp_directory_path() / ("brimlet-" + name + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(dataDir_);
        rt::SetLogSink([](rt::LogLevel, std::string_view) {});
        rt::EngineConfig config;
        config.dataDir = dataDir_;
        config.contentDir = BRIM_APP_CONTENT_DIR;
        config.seed = 1;
        engine_ = std::make_unique<rt::Engine>(config, std::move(backend));
        clock_ = std::make_unique<rt::SimulatedClock>(*engine_, 60.0);
        if (screen) engine_->graphics().SetScreen(*screen);
        Brimlet::RegisterSoundTemplates(engine_->assets());
        Brimlet::RegisterStartupTemplates(engine_->assets());
        Brimlet::RegisterStartupScenes(engine_->scenes());
        Brimlet::OpenLobbyHomeView(*engine_, episode);
        if (records) records();
        clock_->Advance(3);
    }
    void TearDown() override {
        clock_.reset();
        engine_.reset();
        rt::SetLogSink({});
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    /// A screen of `width` × `height` whose whole area is safe.
    static rt::ScreenMetrics Screen(int width, int height) {
        rt::ScreenMetrics metrics;
        metrics.width = width;
        metrics.height = height;
        metrics.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        return metrics;
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<rt::Engine> engine_;
    std::unique_ptr<rt::SimulatedClock> clock_;
};

}  // namespace brimtest
