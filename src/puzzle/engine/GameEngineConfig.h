// The fixed board constants.
#pragma once

class GameEngineConfig {
public:
    static constexpr int MAX_BOARD_COLUMN = 12;
    static constexpr int MAX_BOARD_ROW = 9;
    static constexpr int BOARDCELL_WIDTH = 100;
    static constexpr int BOARDCELL_HEIGHT = 100;
    static constexpr int OFFSET_ROW_Z = 1;
    static constexpr int OFFSET_TYPE_Z = 20;
    // The depth between a layered piece's categories, and the step its skeleton is drawn at.
    static constexpr float OFFSET_CATEGORY_Z = 500;
    static constexpr float SKELETON_FIXED_STEP = 0.02f;
    static constexpr float TEST_SCALE = 0.7f;
    static constexpr float GAMCHO_RELEASE_DELAY_TIME = 0.1f;
    static constexpr const char* BOARD_SYSTEM_BELT = "B";
    static constexpr const char* BOARD_SYSTEM_GENERATOR = "G";
};
