/*
 * Plays the life of an ad as timed steps instead of fetching one. Load and Show queue steps
 * through After; Tick picks those whose time has come, and Run raises the events that callers
 * listen to. So an answer never arrives inside the call that asked for it, even with no delay.
 * Show also drives the presenter's screen if one is set.
 */
#include "platform/SimulatedAdNetwork.h"

#include <cmath>

#include "runtime/Log.h"

namespace platform {
namespace {

std::size_t Slot(AdKind kind) { return kind == AdKind::Rewarded ? 0 : 1; }
const char* Name(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(rt::Engine& engine, SimulatedAdSettings settings)
    : engine_(engine), settings_(settings), ticker_(engine.mainThread(), [this] { Tick(); }) {}

std::int64_t SimulatedAdNetwork::now() const { return engine_.clock().unscaledNs; }

void SimulatedAdNetwork::After(double seconds, Step step, AdKind kind, int code) {
    // A delay of 0.5 s becomes 500,000,000 ns on top of the current time.
    pending_.push_back({now() + std::llround(seconds * 1e9), step, kind, code});
}

void SimulatedAdNetwork::Initialize(std::string) { After(0, Step::Initialized, AdKind::Rewarded); }

void SimulatedAdNetwork::Load(AdKind kind, std::string) { After(settings_.loadSeconds, Step::Loaded, kind); }

bool SimulatedAdNetwork::IsReady(AdKind kind) const { return loaded_[Slot(kind)] && !settings_.notReady; }

void SimulatedAdNetwork::Show(AdKind kind) {
    const bool wasLoaded = loaded_[Slot(kind)];
    loaded_[Slot(kind)] = false;  // an ad is shown once
    // Without a loaded ad the code is kNotLoaded; with one, failToDisplay gives kDisplayFailed and
    // the ad is used up all the same.
    if (!wasLoaded || settings_.failToDisplay) {
        After(0, Step::DisplayFailed, kind, wasLoaded ? kDisplayFailed : kNotLoaded);
        return;
    }
    rt::LogInfo(std::string("Simulated ") + Name(kind) + " ad shows for " +
                std::to_string(std::llround(settings_.showSeconds * 1000)) + " ms");
    if (presenter_) presenter_->ShowAdScreen(kind, settings_.showSeconds);
    After(0, Step::Displayed, kind);
    After(settings_.showSeconds, Step::Finished, kind);
}

void SimulatedAdNetwork::Tick() {
    // Steps due now run in the order they were asked for; handlers may add more.
    const std::int64_t t = now();
    // Due steps are moved out first, because a handler that calls Load or Show adds to pending_
    // and would break a walk over it; such new steps wait for a later tick.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->atNs <= t) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& p : due) Run(p);
}

void SimulatedAdNetwork::Run(const Pending& p) {
    switch (p.step) {
        case Step::Initialized:
            initialized.Raise();
            break;
        case Step::Loaded:
            // Read when the step runs, so a setting changed after Load still counts.
            if (settings_.failToLoad) {
                loadFailed.Raise(p.kind, kNoFill);
            } else {
                loaded_[Slot(p.kind)] = true;
                loaded.Raise(p.kind);
            }
            break;
        case Step::Displayed:
            displayed.Raise(p.kind);
            break;
        case Step::Finished:
            if (presenter_) presenter_->HideAdScreen();
            // The reward comes before hidden, so a caller that reacts to the close already has it.
            if (p.kind == AdKind::Rewarded) rewardReceived.Raise(p.kind, "reward", 1);
            hidden.Raise(p.kind);
            break;
        case Step::DisplayFailed:
            failedToDisplay.Raise(p.kind, p.code);
            break;
    }
}

}  // namespace platform
