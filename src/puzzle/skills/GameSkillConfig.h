// The speeds shared by the skills.
#pragma once

class GameSkillConfig {
public:
    /// Default speed of a line removal, in board units per second (a cell is 100 units).
    static inline float SKILL_LINE_REMOVE_SPEED = 1300;
    /// Seconds between two targets of a rainbow popped alone.
    static inline float SKILL_RAINBOW_NORMAL_DELAY = 0.1f;
    /// Growth of the clearing circle of two swapped rainbows, in board units per second.
    static inline float SKILL_WILDWILD_SPEED = 1200;
};
