// Animator controllers of states without clips, each lasting a set time: what the house's
// effects and bars play when their looks are made by code.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "runtime/animation/AnimatorController.h"

namespace Brimlet {

/// One layer: a looping "Idle" first (the default), then `states`, each `seconds` long.
std::shared_ptr<const rt::AnimatorController> MakeTimedStates(std::initializer_list<std::string_view> states, float seconds);

}  // namespace Brimlet
