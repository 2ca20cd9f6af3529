// The authored normal levels that pass the validator, and those of them whose kinds are all
// built, for the tests that play every level.
#pragma once

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/LevelDataContainer.h"
#include "puzzle/engine/LevelRecordValidator.h"
#include "puzzle/engine/LevelTablePacker.h"

namespace authored {

// The tile, block and mission kinds that play by their own rules so far. A level is played only
// when its board, its clear condition and its generators' products name no other kind; each
// obstacle issue adds its kinds here and records the levels that join. Belts, generators and
// gold bars are built.
inline const std::set<std::string> kBuiltKinds = {"TA", "TB", "YA", "YB", "BA", "BB", "BC", "BD", "BE", "BF", "BG", "BH",
                                                  "BI", "BJ", "BK", "BL", "BM", "BN", "LA", "LB", "LC", "MA"};

inline bool UsesOnlyBuiltKinds(const GameLevelData& level) {
    static const std::regex head("[A-Z]{2}");
    std::string text = level.board_rawdata + " " + level.clear_rawcondition;
    // The products of the generators: "G=col.row:token,count,percent:…", generators joined by "-".
    static const std::regex generators("(^|\\^)G=([^^]*)");
    static const std::regex product(":([A-Z]{2})");
    for (std::sregex_iterator g(level.system_rawdata.begin(), level.system_rawdata.end(), generators), end; g != end; ++g) {
        const std::string entries = (*g)[2].str();
        for (std::sregex_iterator it(entries.begin(), entries.end(), product); it != end; ++it) text += " " + (*it)[1].str();
    }
    for (std::sregex_iterator it(text.begin(), text.end(), head), end; it != end; ++it)
        if (!kBuiltKinds.count(it->str())) return false;
    return true;
}

// The authored table's records that are valid, by level; read once.
inline const std::map<int, GameLevelData>& Authored() {
    static const std::map<int, GameLevelData> levels = [] {
        std::map<int, GameLevelData> out;
        LevelDataContainer table;
        std::ifstream in(std::string(BRIM_LEVEL_SOURCES) + "/" + LevelTablePacker::kNormalSource);
        std::stringstream text;
        text << in.rdbuf();
        if (!table.ReadTableJson(text.str(), "normal")) return out;
        for (const Brimlet::PacketGameInfo& record : table.Levels)
            if (LevelRecordValidator::ValidateRecord(record).empty()) out.emplace(record.gid, GameLevelData(record, Enum_LevelType::Normal));
        return out;
    }();
    return levels;
}

inline std::vector<int> PlayableLevels() {
    std::vector<int> out;
    for (const auto& [gid, level] : Authored())
        if (UsesOnlyBuiltKinds(level)) out.push_back(gid);
    return out;
}

}  // namespace authored
