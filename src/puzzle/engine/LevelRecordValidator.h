// Checks of level records, which come from outside (shipped files, the device cache, the
// level-data service). Each check gives the reason a record cannot be played, or an empty text.
#pragma once

#include <string>
#include <string_view>

#include "network/PacketGameInfo.h"

class LevelRecordValidator {
public:
    static constexpr int kMaxMoves = 999;
    static constexpr int kMaxTargetCount = 9999;
    static constexpr int kMaxBringdown = 99;

    /// Every field and string of the record.
    static std::string ValidateRecord(const Brimlet::PacketGameInfo& record);

    /// Six colour weights, or eight with the bring-down maximum and probability; some colour
    /// must be able to drop.
    static std::string ValidateDropData(std::string_view dropData);
    /// 108 cell entries, each "O" or tokens with a tile; an optional preset part.
    static std::string ValidateBoardString(std::string_view board);
    /// Entries "head:count"; empty is valid (the level clears at the first test). Targets that
    /// nothing ever counts down (tiles, grass) are refused: the level could never be won.
    static std::string ValidateClearCondition(std::string_view condition);
    /// Belts ("B=") and generators ("G="); other keys are skipped by the board.
    static std::string ValidateSystemString(std::string_view system);
    /// Gold-bar groups ("C=").
    static std::string ValidateMissionString(std::string_view mission);
};
