// The authored normal levels that pass the validator, and those of them whose kinds are all
// built, for the tests that play every level.
#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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
inline const std::set<std::string, std::less<>> kBuiltKinds = {"TA", "TB", "YA", "YB", "BA", "BB", "BC", "BD", "BE", "BF", "BG",
                                                                "BH", "BI", "BJ", "BK", "BL", "BM", "BN", "LA", "LB", "LC", "MA"};

// Whether each two-capital kind head of a text is built, the heads read left to right without
// overlap ("TA:BA.C2" holds TA and BA). Every test program of the puzzle lists the levels as it
// starts, so this is a plain scan.
inline bool OnlyBuiltKinds(std::string_view text) {
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (!capital(text[i]) || !capital(text[i + 1])) continue;
        if (!kBuiltKinds.count(text.substr(i, 2))) return false;
        ++i;
    }
    return true;
}

inline bool UsesOnlyBuiltKinds(const GameLevelData& level) {
    if (!OnlyBuiltKinds(level.board_rawdata) || !OnlyBuiltKinds(level.clear_rawcondition)) return false;
    // The products of the generators: "G=col.row:token,count,percent:…", systems joined by "^".
    const std::string_view systems = level.system_rawdata;
    for (std::size_t start = 0; start <= systems.size();) {
        const std::size_t end = std::min(systems.find('^', start), systems.size());
        const std::string_view system = systems.substr(start, end - start);
        if (system.starts_with("G="))
            for (std::size_t colon = system.find(':'); colon != std::string_view::npos; colon = system.find(':', colon + 1))
                if (!OnlyBuiltKinds(system.substr(colon + 1, 2))) return false;
        start = end + 1;
    }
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

inline const std::vector<int>& PlayableLevels() {
    static const std::vector<int> levels = [] {
        std::vector<int> out;
        for (const auto& [gid, level] : Authored())
            if (UsesOnlyBuiltKinds(level)) out.push_back(gid);
        return out;
    }();
    return levels;
}

}  // namespace authored
