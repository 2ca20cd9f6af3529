// The game's fixed constants and the options the server sends at login.
#pragma once

#include <memory>
#include <string>

#include "userdata/ADConfig.h"
#include "userdata/GameSpec.h"

class SPEC_GamePlayConditions;

namespace platform {
class StorePage;
}

namespace Brimlet {

/// The store-version limits sent at login.
struct AuthLoginVersion {
    int min_version = 0;
    int max_version = 0;
    int err_version = 0;
    std::string link;
};

class GameConfig {
public:
    static constexpr const char* DEV_VERSION = "10";
    static constexpr int BUNDLE_VERSION_CODE = 200050;
    static constexpr const char* BUNDLE_VERSION = "1.1.01";
    static constexpr float DESIRED_WIDTH = 1920.0f;
    static constexpr float DESIRED_HEIGHT = 1080.0f;
    static constexpr float HALF_DESIRED_WIDTH = 960.0f;
    static constexpr float HALF_DESIRED_HEIGHT = 540.0f;
    static constexpr const char* CAMERA_UI = "UI";
    static constexpr const char* CAMERA_HIGHLIGHT = "Highlight";
    static constexpr int DEFAULT_LANGUAGE = 10;
    static constexpr int COMBO_EFFECT_MIN = 3;
    static constexpr float CAMERA_DISTANCE = 4.0f;
    static constexpr const char* HEAD_STRING_TASK = "Task";
    static constexpr const char* HEAD_STRING_SP_TASK = "sp_Task";
    static constexpr int DOWNLOAD_RESOURCE_EPISODE = 4;
    static constexpr int UP_KEEP_COUNT = 5;
    static constexpr float SKIP_TIME_SCALE = 50.0f;
    static constexpr const char* CHARACTER_NAME = "Me";
    static constexpr int coin_reward_per_extra_move = 1;
    static constexpr int max_coin_reward_move_amount = 1;
    static constexpr int coin_reward_per_level_clear = 3000;
    static constexpr int max_level_clear_reward = 0;

    /// The fixed-step length given to the engine at start-up.
    static inline float fixedDeltaTime = 0.02f;
    /// Zero until start-up writes the defaults (GameSpec::DummyGameSpec).
    static inline GameSpec option;
    static inline AuthLoginVersion version;
    /// The move balance sent at login; none until a login answer carries it.
    static inline std::shared_ptr<const SPEC_GamePlayConditions> gameMoveConditions;
    /// The one set of ad rules.
    static inline ADConfig adConfig;
    static inline int serverTime = 0;
    static inline float ScreenWidth = 0.0f;
    static inline float ScreenHeight = 0.0f;
    /// Where OpenStore goes; without one the page's address is only logged.
    static inline platform::StorePage* storePage = nullptr;

    /// Replaces the options with the server's. A field that would divide by zero or overflow in
    /// its users when 0, negative or too large keeps the value it had, with an error naming it.
    static void ReplaceOption(const GameSpec& received);
    /// Opens the store's page of this app.
    static void OpenStore();
};

}  // namespace Brimlet
