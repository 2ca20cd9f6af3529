/*
 * Runs the title screen without a window, frame by frame, until its start button has been pressed
 * and the screen has gone. Title is asked anew after each frame, because a null means "not there
 * yet" before the press and "moved on" after it. The exit code starts as stuck and changes only
 * when the title screen has left.
 */
#include "BootRun.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "puzzle/engine/LevelDataLoader.h"
#include "runtime/Engine.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "startup/Container.h"
#include "startup/InitScreen.h"

namespace brimlet {
namespace {

Brimlet::InitScreen* Title() {
    return Brimlet::Container::HasInstance() ? Brimlet::Container::Instance()->initScreen.Get() : nullptr;
}

}  // namespace

int RunBoot(rt::Engine& engine) {
    using Brimlet::InitScreen;
    // Server answers arrive in real time; a boot that has not ended within this is stuck.
    constexpr auto kLimit = std::chrono::seconds(60);
    InitScreen::onStep = [](InitScreen::E_Step step) {
        std::printf("boot: step %d %s (%d%%)\n", static_cast<int>(step), InitScreen::GetStepName(step), InitScreen::GetPercent(step));
        std::fflush(stdout);
    };
    rt::SimulatedClock clock(engine, 60.0);
    // The limit is on the real clock, while clock moves the game's simulated time.
    const auto until = std::chrono::steady_clock::now() + kLimit;
    bool pressed = false, online = false;
    int result = 1;
    while (std::chrono::steady_clock::now() < until && !engine.quitRequested()) {
        clock.AdvanceFrames(1);
        InitScreen* title = Title();
        if (!pressed && title && title->step() == InitScreen::E_Step::COMPLETE) {
            // isOnline is read before the press, since the title screen is gone when the result is
            // printed.
            online = title->isOnline();
            title->OnClickStart();
            pressed = true;
        } else if (pressed && !title) {
            if (!LevelDataLoader::HasInstance() || !LevelDataLoader::Instance()->CanPlay()) {
                std::printf("boot: failed: no level table could be read, so no level can be played\n");
                result = 2;
            } else {
                std::printf("boot: ready (%s)\n", online ? "online" : "offline");
                result = 0;
            }
            break;
        }
        std::this_thread::yield();
    }
    // Still 1 after the time limit and also after a quit request.
    if (result == 1) {
        const InitScreen* title = Title();
        std::printf("boot: stuck at step %s\n", title ? InitScreen::GetStepName(title->step()) : "before the title screen");
    }
    InitScreen::onStep = nullptr;
    std::fflush(stdout);
    return result;
}

}  // namespace brimlet
