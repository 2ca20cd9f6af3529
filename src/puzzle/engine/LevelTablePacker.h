// Builds the shipped level tables from their authored sources: each record is checked by the
// same validator the game serves levels with, and a table is written only when all pass.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bytes.h"
#include "puzzle/engine/BoardObjectTypes.h"

class LevelTablePacker {
public:
    /// The authored sources under content/levels/ and what they become under the output root.
    static constexpr const char* kNormalSource = "AllLevels.json";
    static constexpr const char* kSpecialSource = "SpecialLevelData.json";
    static constexpr const char* kNormalShipped = "LevelData/AllLevels.z";
    static constexpr const char* kSpecialShipped = "LevelData/SpecialLevelData.z";

    /// Problems of a table source: unreadable JSON, a bad record (named by its gid), gids that
    /// do not run from 1 upwards without gaps. Empty when the table can ship.
    static std::vector<std::string> CheckTable(std::string_view sourceText, Enum_LevelType type);
    /// The gzip JSON of a table source, or nothing with `errors` filled.
    static std::optional<platform::Bytes> Pack(std::string_view sourceText, Enum_LevelType type, std::vector<std::string>& errors);
    /// Both tables from `levelsDir` into `outRoot`; false (nothing written) when one fails.
    static bool PackAll(const std::filesystem::path& levelsDir, const std::filesystem::path& outRoot, std::vector<std::string>& errors);
};
