// The move balance: moves added to or taken from a level at its start, by the run of clears or
// failures since the application started and the conditions the server sends at login.
#pragma once

#include <string_view>
#include <vector>

class SPEC_GamePlayCondition {
public:
    /// 0 below StartLevel; else the entry at `value`, or the last one beyond the list.
    int GetBalanceValue(int level, int value) const;

    int StartLevel = 0;
    std::vector<int> conditions;
};

class SPEC_GamePlayConditions {
public:
    /// Reads the "gameMoveConditions" object of the login answer; entries that are not
    /// conditions are skipped with a logged warning.
    static SPEC_GamePlayConditions FromJsonText(std::string_view text);

    /// Computed once per level number: a replay, or a lower level, gets the value stored last.
    int GetSuccessBalanceValue(int level, int clears) const;
    int GetFailBalanceValue(int level, int failures) const;
    bool empty() const { return success.empty() && fail.empty(); }

    std::vector<SPEC_GamePlayCondition> success;
    std::vector<SPEC_GamePlayCondition> fail;

    static inline int _lastPlayLevel = 0;
    static inline int _currentBalanceValue = 0;
};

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
