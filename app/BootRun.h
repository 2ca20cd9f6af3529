// brimlet --headless --boot: the title screen's boot on the simulated clock, one line per step,
// the start button pressed at the end, and whether the login reached the server.
#pragma once

namespace rt {
class Engine;
}

namespace brimlet {

/// 0 once the start button has taken the player on; 1 when the boot stays at a step.
int RunBoot(rt::Engine& engine);

}  // namespace brimlet
