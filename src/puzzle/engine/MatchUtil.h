// Handles a found match: the combo of falls, then a plain pop of the matched blocks or their
// merge into a special piece on the origin cell.
#pragma once

#include "puzzle/engine/BoardObjectTypes.h"

class BoardCell;
class MatchInfo;

class MatchUtil {
public:
    /// Pops or merges the match; a match ending a fall (not the user's swap) adds to the combo.
    static void HandleMatch(MatchInfo* matchinfo, bool isuserswap);
    static void ResetAutoMatchCount() { autoMatchCount = 0; }
    /// The special piece the match makes, or NONE for a plain pop.
    static E_Blocktype GetResultKind(const MatchInfo& matchinfo);

    static inline int autoMatchCount = 0;

private:
    /// A layered origin cannot turn into the piece: the origin moves to an unlayered cell.
    static bool CheckAndTryMakeValidOrigin(MatchInfo& matchinfo);
    static void MergeToSpecial(MatchInfo& matchinfo, E_Blocktype kind);
    static void MergeToyBall(MatchInfo& matchinfo);
    static void PopMatches(const MatchInfo& matchinfo);
    static void MergeInto(BoardCell* cell, BoardCell* origin, bool iscarpet);
    static void PlaceNewBlock(MatchInfo& matchinfo, E_Blocktype kind);
};
