// A fresh headless engine per test: temporary data folder, seeded random source, simulated
// clock at 60 frames per second, and the log captured so tests can check what was reported.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/Log.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/ui/Button.h"
#include "support/PressButton.h"

namespace brimtest {

class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    rt::Engine& engine() { return *engine_; }
    rt::SimulatedClock& clock() { return *clock_; }
    /// Queues input and window events for the next frame.
    rt::HeadlessBackend& backend() { return *static_cast<rt::HeadlessBackend*>(engine_->backend()); }
    void AdvanceFrames(int64_t frames) { clock_->AdvanceFrames(frames); }
    void Advance(double seconds) { clock_->Advance(seconds); }
    /// Resizes the screen at once, its safe area the whole screen.
    void SetScreen(int width, int height) {
        rt::ScreenMetrics metrics;
        metrics.width = width;
        metrics.height = height;
        metrics.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        engine().graphics().SetScreen(metrics);
    }
    /// Presses the button as a player's tap does; fails the test when it cannot be pressed.
    bool Press(rt::Button* button) { return PressButton(backend(), clock(), button); }
    bool Press(const rt::Handle<rt::Button>& button) { return Press(button.Get()); }
    /// Ends the engine (quit, unload, save) and starts a new one on the same data folder;
    /// `whileStopped` runs between the two, when nothing holds the folder.
    void Restart(const std::function<void()>& whileStopped = {});

    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// Messages logged at warning or error level since the test began.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void StartEngine();

    std::filesystem::path dataDir_;
    std::vector<std::string> problems_;
    std::unique_ptr<rt::Engine> engine_;
    std::unique_ptr<rt::SimulatedClock> clock_;
};

}  // namespace brimtest
