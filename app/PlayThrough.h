// brimlet --headless --play-through N: the title screen's boot and start, then N levels from the
// lobby's level button through the level-start popup, the puzzle scene played with the hint
// search, the reward or the retry board, and back to the lobby; one line per level.
#pragma once

namespace rt {
class Engine;
}

namespace brimlet {

/// 0 when every level was played and the lobby was back each time; 1 when a step stayed stuck.
int RunPlayThrough(rt::Engine& engine, int levels);

}  // namespace brimlet
