/*
 * Parses an authored level table, checks it and turns it into gzip bytes. CheckTable and Pack take
 * the same path: a container picked by level type reads the JSON, then one check runs over its
 * records, and a single problem is enough for Pack to give no bytes. PackAll runs Pack on both
 * sources, keeps the results in memory and starts writing only after both have passed.
 */
#include "puzzle/engine/LevelTablePacker.h"

#include "foundation/Format.h"
#include "platform/FileIo.h"
#include "platform/Gzip.h"
#include "puzzle/engine/LevelDataContainer.h"
#include "puzzle/engine/LevelRecordValidator.h"

using Brimlet::Format;

namespace {

std::unique_ptr<LevelDataContainerBase> MakeTable(Enum_LevelType type) {
    if (type == Enum_LevelType::Special) return std::make_unique<SpecialLevelDataContainer>();
    return std::make_unique<LevelDataContainer>();
}

std::vector<std::string> Check(const LevelDataContainerBase& table) {
    std::vector<std::string> errors;
    if (table.Levels.empty()) errors.push_back("the table has no level");
    for (std::size_t i = 0; i < table.Levels.size(); ++i) {
        const auto& record = table.Levels[i];
        // Position decides the level number: the record at index 2 must carry gid 3. With gids 1,
        // 2, 4 the third record reports "level 3: gid 4 is out of order".
        const int expected = static_cast<int>(i) + 1;
        // The gid is compared only when the record itself is valid, so a record adds at most one
        // message.
        if (std::string reason = LevelRecordValidator::ValidateRecord(record); !reason.empty()) {
            errors.push_back(Format("level {0}: {1}", expected, reason));
        } else if (record.gid != expected) {
            errors.push_back(Format("level {0}: gid {1} is out of order", expected, record.gid));
        }
    }
    return errors;
}

}  // namespace

std::vector<std::string> LevelTablePacker::CheckTable(std::string_view sourceText, Enum_LevelType type) {
    auto table = MakeTable(type);
    if (!table->ReadTableJson(sourceText, "source")) return {"not a level table"};
    return Check(*table);
}

std::optional<platform::Bytes> LevelTablePacker::Pack(std::string_view sourceText, Enum_LevelType type, std::vector<std::string>& errors) {
    auto table = MakeTable(type);
    if (!table->ReadTableJson(sourceText, "source")) {
        errors.push_back("not a level table");
        return std::nullopt;
    }
    std::vector<std::string> found = Check(*table);
    if (!found.empty()) {
        errors.insert(errors.end(), found.begin(), found.end());
        return std::nullopt;
    }
    // The bytes come from the parsed table written out again, not from the source text, so the
    // layout of the authored file does not reach the shipped one.
    return platform::GzipCompress(platform::AsBytes(table->ToTableJson()));
}

bool LevelTablePacker::PackAll(const std::filesystem::path& levelsDir, const std::filesystem::path& outRoot,
                               std::vector<std::string>& errors) {
    struct Item {
        const char* source;
        const char* shipped;
        Enum_LevelType type;
    };
    std::vector<std::pair<std::filesystem::path, platform::Bytes>> packed;
    for (const Item& item : {Item{kNormalSource, kNormalShipped, Enum_LevelType::Normal},
                             Item{kSpecialSource, kSpecialShipped, Enum_LevelType::Special}}) {
        auto text = platform::ReadFileBytes(levelsDir / item.source);
        if (!text) {
            errors.push_back(Format("{0}: cannot be read", item.source));
            // Going on to the next source lets one run report the problems of both.
            continue;
        }
        // A list of its own per source, so that each message can be prefixed with the file it
        // belongs to.
        std::vector<std::string> found;
        auto bytes = Pack(platform::ToString(*text), item.type, found);
        for (const std::string& e : found) errors.push_back(Format("{0}: {1}", item.source, e));
        if (bytes) packed.emplace_back(outRoot / item.shipped, std::move(*bytes));
    }
    // Tests the whole list, so the caller must pass it in empty: an entry already there also stops
    // the writing.
    if (!errors.empty()) return false;
    for (const auto& [path, bytes] : packed) {
        if (platform::WriteFileAtomic(path, bytes) != platform::WriteResult::Ok) {
            errors.push_back(Format("{0}: cannot be written", path.string()));
            return false;
        }
    }
    return true;
}
