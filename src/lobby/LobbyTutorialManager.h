// The lobby's tutorials. For now whether one plays and a check that finds none due; the four
// tutorials and their hands come with the tutorials themselves.
#pragma once

#include <optional>

#include "runtime/Math.h"

namespace Brimlet {

class LobbyTutorialManager {
public:
    enum class E_Type { TASK_UI_CLICK = 0, TASK_CLICK = 1, LEVEL_BALL = 2, GAME_START = 3 };

    /// A lobby tutorial is playing.
    static inline bool isPlaying = false;

    /// Shows the tutorial of `type` when it is due; false when it is not.
    static bool CheckAndExecute(E_Type, std::optional<rt::Vec3> = std::nullopt) { return false; }
};

}  // namespace Brimlet
