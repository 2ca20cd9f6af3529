// The lobby's tutorials. For now only whether one plays.
#pragma once

namespace Brimlet {

class LobbyTutorialManager {
public:
    /// A lobby tutorial is playing.
    static inline bool isPlaying = false;
};

}  // namespace Brimlet
