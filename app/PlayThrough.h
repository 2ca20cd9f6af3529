// brimlet --headless --play-through N: the title screen's boot and start, then N levels from the
// lobby's level button through the level-start popup, the puzzle scene played with the hint
// search, the reward or the retry board, and back to the lobby, where every task the coins cover
// is paid on the task list and run; one line per level and per task.
#pragma once

#include <functional>

namespace rt {
class Engine;
}

namespace brimlet {

/// 0 when every level and task was played and the lobby was back each time; 1 when a step stayed stuck.
/// `shoot`, when given, is asked for a picture of the first level-start popup ("start") and of
/// the first level in progress ("level").
int RunPlayThrough(rt::Engine& engine, int levels, std::function<void(const char* moment)> shoot = {});

}  // namespace brimlet
