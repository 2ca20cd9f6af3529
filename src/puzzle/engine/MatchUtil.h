// Handles a found match: the combo of falls, then the pop of the matched blocks.
#pragma once

class MatchInfo;

class MatchUtil {
public:
    /// Pops the matched blocks; a match ending a fall adds one to the combo.
    static void HandleMatch(const MatchInfo* matchinfo, bool isuserswap);
    static void ResetAutoMatchCount() { autoMatchCount = 0; }

    static inline int autoMatchCount = 0;
};
