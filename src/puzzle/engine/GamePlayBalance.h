// The move balance: moves added to or taken from a level at its start, by the run of clears or
// failures since the application started and the conditions the server sends at login.
#pragma once

#include "network/GamePlayConditions.h"

class GamePlayBalance {
public:
    static void LevelClear();
    static void LevelFailed();
    /// Moves to add to the level's moves (negative: to take away); 0 without conditions.
    static int GetMoveBalanceValue(int currentLevel, const SPEC_GamePlayConditions* conditions);
    /// Back to the state of a fresh start of the application.
    static void ResetForNewRun();

    static inline int _straightLevelClearCount = 0;
    static inline int _straightLevelFailCount = 0;
};
