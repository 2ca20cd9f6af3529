/*
 * Keeps the current run of clears or failures, each result ending the opposite run, and turns the
 * runs into one move correction.
 */
#include "puzzle/engine/GamePlayBalance.h"

#include <limits>

void GamePlayBalance::LevelClear() {
    // Stops at the largest int, since signed overflow is undefined.
    if (_straightLevelClearCount < std::numeric_limits<int>::max()) ++_straightLevelClearCount;
    _straightLevelFailCount = 0;
}

void GamePlayBalance::LevelFailed() {
    _straightLevelClearCount = 0;
    if (_straightLevelFailCount < std::numeric_limits<int>::max()) ++_straightLevelFailCount;
}

int GamePlayBalance::GetMoveBalanceValue(int currentLevel, const SPEC_GamePlayConditions* conditions) {
    if (!conditions || conditions->empty()) return 0;
    const int s = conditions->GetSuccessBalanceValue(currentLevel, _straightLevelClearCount);
    const int f = _straightLevelFailCount >= 1 ? conditions->GetFailBalanceValue(currentLevel, _straightLevelFailCount) : 0;
    // A failure value of 0 and a success value of 2 give -2, so two moves fewer.
    return f - s;
}

void GamePlayBalance::ResetForNewRun() {
    _straightLevelClearCount = 0;
    _straightLevelFailCount = 0;
    SPEC_GamePlayConditions::_lastPlayLevel = 0;
    SPEC_GamePlayConditions::_currentBalanceValue = 0;
}
