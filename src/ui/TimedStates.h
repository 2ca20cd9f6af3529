// Animator controllers made by code: states without clips, each lasting a set time, for what the
// house's effects and bars play; and states that each play a clip, for what slides or scales.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "runtime/animation/AnimatorController.h"

namespace Brimlet {

/// One layer: a looping "Idle" first (the default), then `states`, each `seconds` long.
std::shared_ptr<const rt::AnimatorController> MakeTimedStates(std::initializer_list<std::string_view> states, float seconds);
/// One layer: an "Idle" of no length first (the default), then `states`, each playing its clip once.
std::shared_ptr<const rt::AnimatorController> MakeClipStates(std::initializer_list<rt::AnimatorState> states);

}  // namespace Brimlet
