// Presses a button as a player's tap does, for tests that stand for the player.
#pragma once

#include "runtime/backend/headless/HeadlessBackend.h"

namespace rt {
class Button;
}

namespace brimtest {

/// Taps the centre of the button on screen through the event system, down and up over two
/// frames. Fails
/// the test and returns false when the button is hidden, not interactable, off the screen, or
/// under something else that takes the tap there (the input cover, another popup), or when the
/// tap did not reach its click.
bool PressButton(rt::HeadlessBackend& backend, rt::SimulatedClock& clock, rt::Button* button);

}  // namespace brimtest
