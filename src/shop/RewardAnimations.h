// The animator controllers of the reward screens, built in code: the pop of a reward slot, the
// reward boxes with their appear and open events, and the level result's title and entries.
#pragma once

#include <memory>

#include "runtime/animation/AnimatorController.h"

namespace Brimlet {

/// The event names the box animations raise; `RewardAniEvent` answers them.
inline constexpr const char* kAppearBoxEvent = "AppearBoxEvent";
inline constexpr const char* kDisappearBoxEvent = "DisappearBoxEvent";

/// A reward slot: "FX_RewardListItems_Coin", "_Cash", "_Jewel" and "_Item" pop the slot in.
std::shared_ptr<const rt::AnimatorController> RewardItemController();
/// The normal box: "FX_RewardBox_A" drops it in and raises the appear event at its end;
/// "FX_RewardBox_C" shakes it, raises the disappear event as it bursts and leaves it gone.
std::shared_ptr<const rt::AnimatorController> RewardBoxController();
/// The special box "Bonus" below the animated object: "FX_RewardBoxSP_A" and "FX_RewardBoxSP_C",
/// with the same events.
std::shared_ptr<const rt::AnimatorController> SpecialRewardBoxController();
/// The level result's title "FX_Result_Vestora" and its reward entries'
/// "FX_RewardListItems_SpTask", "_Coin" and "_Cash".
std::shared_ptr<const rt::AnimatorController> LevelResultTitleController();
std::shared_ptr<const rt::AnimatorController> RewardListEntryController();

}  // namespace Brimlet
