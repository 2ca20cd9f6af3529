/*
 * Checks that the button can be tapped, sends the tap through the backend over two simulated
 * frames, and counts the clicks that arrive.
 */
#include "support/PressButton.h"

#include <gtest/gtest.h>

#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/TapCheck.h"

namespace brimtest {

bool PressButton(rt::HeadlessBackend& backend, rt::SimulatedClock& clock, rt::Button* button) {
    if (!button) {
        ADD_FAILURE() << "cannot press a button that does not exist";
        return false;
    }
    const rt::TapCheck check = rt::CheckTap(*button);
    if (!check.pressable) {
        ADD_FAILURE() << "cannot press " << rt::ObjectPath(button->gameObject()) << ": " << check.why;
        return false;
    }
    int clicks = 0;
    // The click may destroy the button, so the path for the failure message is saved now and a
    // handle stands in for the raw pointer afterwards.
    const std::string path = rt::ObjectPath(button->gameObject());
    const rt::Handle<rt::Button> pressed(button);
    const rt::EventToken token = button->onClick.Subscribe([&clicks] { ++clicks; });
    // Down in one frame and up in the next, as a finger does.
    backend.PointerDown(check.at);
    clock.AdvanceFrames(1);
    backend.PointerUp(check.at);
    clock.AdvanceFrames(1);
    // The subscriber refers to the local count, so it must not outlive this call.
    if (pressed) pressed->onClick.Unsubscribe(token);
    if (clicks == 0) {
        ADD_FAILURE() << "the tap on " << path << " did not click it";
        return false;
    }
    return true;
}

}  // namespace brimtest
