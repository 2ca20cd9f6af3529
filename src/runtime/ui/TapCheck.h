// Whether a tap at a button's place would press it: what a test or a scripted player checks
// before tapping, so that a hidden, switched-off or covered button is never pressed.
#pragma once

#include <string>

#include "runtime/Math.h"

namespace rt {

class Button;
class GameObject;

struct TapCheck {
    bool pressable = false;
    Vec2 at;          ///< the screen point of the button's centre, in pixels
    std::string why;  ///< when not pressable: hidden, switched off, not interactable, off the screen, or what covers it
};

/// Where a tap presses `button`, or why it cannot.
TapCheck CheckTap(const Button& button);

/// "Parent/Child" names from the root down, for messages.
std::string ObjectPath(const GameObject* object);

}  // namespace rt
