// The move balance's conditions as the game server sends them at login: the moves added after a
// run of clears or taken after a run of failures, from a level on.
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
