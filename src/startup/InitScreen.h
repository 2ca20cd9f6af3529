// The title screen. For now its boot sequence is only the facade's set-up, after which it
// presses start at once.
#pragma once

#include <functional>

#include "foundation/DisplayMonoBehaviour.h"

namespace Brimlet {

class InitScreen : public DisplayMonoBehaviour {
public:
    /// Runs the boot steps, then `onClickStart` as the start button would.
    void StartScreen(std::function<void()> onClickStart);
};

}  // namespace Brimlet
