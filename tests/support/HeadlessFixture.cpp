/*
 * Gives each test an engine and clock on a data folder of its own, keeps the log lines above Info,
 * and can restart the engine on the same folder.
 */
#include "support/HeadlessFixture.h"

#include <atomic>
#include <unistd.h>

namespace brimtest {

void HeadlessFixture::SetUp() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, the counter the tests within
    // one process.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("brimlet-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dataDir_);
    rt::SetLogSink([this](rt::LogLevel level, std::string_view message) {
        if (level != rt::LogLevel::Info) problems_.emplace_back(message);
    });
    StartEngine();
}

void HeadlessFixture::TearDown() {
    // The clock was built on a reference to the engine, so it goes first. The sink stays until the
    // engine is gone, so problems logged during shutdown are still kept.
    clock_.reset();
    engine_.reset();
    rt::SetLogSink({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessFixture::StartEngine() {
    rt::EngineConfig config;
    config.dataDir = dataDir_;
    config.contentDir = dataDir_ / "content";
    config.seed = 12345;
    engine_ = std::make_unique<rt::Engine>(config, std::make_unique<rt::HeadlessBackend>());
    clock_ = std::make_unique<rt::SimulatedClock>(*engine_, 60.0);
}

void HeadlessFixture::Restart(const std::function<void()>& whileStopped) {
    clock_.reset();
    engine_.reset();
    if (whileStopped) whileStopped();
    StartEngine();
}

}  // namespace brimtest
