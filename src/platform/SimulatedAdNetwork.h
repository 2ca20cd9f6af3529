// The desktop's ad network: no ads are fetched; a loaded ad is a timed screen that the runtime
// draws (through the overlay presenter), then the reward, if any, and the close. Settings make
// it fail to load, report not ready, or fail to display, so every path of the callers runs.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/FrameTicker.h"
#include "platform/NativeDialogs.h"
#include "runtime/Engine.h"

namespace platform {

struct SimulatedAdSettings {
    bool failToLoad = false;
    bool notReady = false;
    bool failToDisplay = false;
    double loadSeconds = 0.5;
    double showSeconds = 3.0;
};

class SimulatedAdNetwork : public AdNetwork {
public:
    /// Times are the engine's unscaled time: a paused game still shows its ad.
    SimulatedAdNetwork(rt::Engine& engine, SimulatedAdSettings settings);

    void SetPresenter(OverlayPresenter* presenter) { presenter_ = presenter; }
    SimulatedAdSettings& settings() { return settings_; }

    void Initialize(std::string sdkKey) override;
    void Load(AdKind kind, std::string unitId) override;
    bool IsReady(AdKind kind) const override;
    void Show(AdKind kind) override;

private:
    enum class Step { Initialized, Loaded, Displayed, Finished, DisplayFailed };
    struct Pending {
        std::int64_t atNs;
        Step step;
        AdKind kind;
        int code;
    };
    static constexpr int kNotLoaded = -2;
    static constexpr int kNoFill = -1;
    static constexpr int kDisplayFailed = -3;

    void After(double seconds, Step step, AdKind kind, int code = 0);
    void Tick();
    void Run(const Pending& pending);
    std::int64_t now() const;

    rt::Engine& engine_;
    SimulatedAdSettings settings_;
    OverlayPresenter* presenter_ = nullptr;
    std::array<bool, 2> loaded_{};
    std::vector<Pending> pending_;
    FrameTicker ticker_;
};

}  // namespace platform
