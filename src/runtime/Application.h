// The application as the game sees it: focus, pause and quit, the frame rate it asks for, and
// its two folders.
#pragma once

#include <filesystem>

#include "runtime/Event.h"

namespace rt {

class Application {
public:
    static Event<bool>& focusChanged();  ///< true: focus gained
    static Event<bool>& pauseChanged();  ///< true: paused
    static Event<>& quitting();          ///< raised once, before the engine shuts down
    static bool isFocused();
    static void Quit();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// The read-only folder of the game's content.
    static const std::filesystem::path& contentPath();
    /// The writable folder of the player's data.
    static const std::filesystem::path& persistentDataPath();
};

}  // namespace rt
