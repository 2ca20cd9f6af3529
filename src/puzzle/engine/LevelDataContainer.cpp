/*
 * Keeps a run of level records in step with the device cache and the level service, and turns one
 * record into level data on request. A request passes through LoadLevelData, which checks the
 * answer and hands it to a closure that appends to or replaces Levels and then writes the cache.
 * Lookup is by position, so index and gid must stay aligned; the answer checks and Serve both
 * watch over that. A table must be owned by a shared_ptr before it sends a request, because the
 * closures find it again through weak_from_this.
 */
#include "puzzle/engine/LevelDataContainer.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/Debug.h"
#include "network/NetRequestLevelData.h"
#include "platform/FileIo.h"
#include "puzzle/engine/LevelRecordValidator.h"
#include "platform/Json.h"

using Brimlet::Debug;
using Brimlet::Format;
using Json = nlohmann::ordered_json;

namespace {

// An answer must hold the asked levels in order from the first, without gaps or repeats, and
// none beyond the last asked.
std::string CheckAnswerWindow(const LevelDataContainerBase::Records& records, int levelFrom, int levelTo) {
    // Wider than int, so that stepping past a record at the largest int cannot overflow.
    std::int64_t expected = levelFrom;
    for (const auto& record : records) {
        // A short answer passes: when 5 to 8 is asked, gids 5, 6 are accepted, while 5, 7 stops at
        // 7, where 6 belongs.
        if (record.gid != expected) return Format("gid {0} stands where level {1} belongs", record.gid, expected);
        if (record.gid > levelTo) return Format("gid {0} lies beyond the asked levels", record.gid);
        ++expected;
    }
    return {};
}

}  // namespace

void LevelDataContainerBase::LoadLevelData(int levelFrom, int levelTo, std::function<void(Records)> onComplete) {
    // The clamped end is both asked for and checked, so an answer running past MAX_LEVEL is
    // refused even when levelTo was higher.
    const int to = std::min(levelTo, maxLevelOption);
    // Weak, so that a pending request does not keep the table alive.
    std::weak_ptr<LevelDataContainerBase> self = weak_from_this();
    Brimlet::NetRequestLevelData::RequestLevels(
        levelFrom, to, _levelDataType == Enum_LevelType::Special,
        [onComplete = std::move(onComplete), levelFrom, to](const Brimlet::ResPacketLevelData* res) {
            // onComplete never sees an empty list; ReplaceAndCache relies on that when it calls
            // back() on the records.
            if (!res || res->game.empty()) {
                Debug::LogWarning("update failed");
                return;
            }
            if (const std::string why = CheckAnswerWindow(res->game, levelFrom, to); !why.empty()) {
                Debug::LogError(Format("level data answer for {0} to {1} refused: {2}", levelFrom, to, why));
                return;
            }
            onComplete(res->game);
        },
        [self] { return !self.expired(); });
}

// The pointer is locked when the answer arrives: a table destroyed meanwhile is skipped, and a
// live one stays alive through the write. Gids are not compared with those already held, so the
// request must start right after the last record.
std::function<void(LevelDataContainerBase::Records)> LevelDataContainerBase::AppendAndCache() {
    std::weak_ptr<LevelDataContainerBase> self = weak_from_this();
    return [self](Records records) {
        auto table = self.lock();
        if (!table) return;
        table->Levels.insert(table->Levels.end(), records.begin(), records.end());
        table->CacheData();
    };
}

std::function<void(LevelDataContainerBase::Records)> LevelDataContainerBase::ReplaceAndCache(std::optional<int> version) {
    std::weak_ptr<LevelDataContainerBase> self = weak_from_this();
    return [self, version](Records records) {
        auto table = self.lock();
        if (!table) return;
        // Returning here leaves the version as it was too, so a later version check still sees the
        // table as old and can ask again. With a table reaching 300, an answer ending at 250 is
        // dropped.
        if (records.back().gid < table->CachedMaxLevel()) {
            Debug::LogError(Format("level data answer ending at {0} refused: it would shrink {1}, which reaches {2}",
                                   records.back().gid, table->_fileName, table->CachedMaxLevel()));
            return;
        }
        table->Levels = std::move(records);
        // Set before the write, so that the cache file holds the new records and their version
        // together.
        if (version) table->LEVEL_TABLE_VERSION = *version;
        table->CacheData();
    };
}

std::filesystem::path LevelDataContainerBase::CachePath() const { return writableDir / _folderName / _fileName; }

bool LevelDataContainerBase::CacheData() {
    // The cut drops records from the end, in memory as well as in the file: 230 records with a
    // cache size of 200 keep the first 200.
    if (Levels.size() > static_cast<std::size_t>(_cacheCount)) Levels.resize(static_cast<std::size_t>(_cacheCount));
    if (Levels.empty()) {
        Debug::LogError(Format("level table {0} is empty; the cache is kept as it was", _fileName));
        return false;
    }
    const std::string text = ToTableJson();
    return platform::WriteFileAtomic(CachePath(), platform::AsBytes(text)) == platform::WriteResult::Ok;
}

bool LevelDataContainerBase::LoadFromCache() {
    const std::filesystem::path path = CachePath();
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // absent.
    if (!std::filesystem::exists(path, error)) return false;
    auto bytes = platform::ReadFileBytes(path);
    if (bytes && ReadTableJson(platform::ToString(*bytes), path.string())) {
        // A table that parses but holds no record is handled like one that fails to parse, so the
        // caller turns to the shipped file.
        if (!Levels.empty()) return true;
        Debug::LogError(Format("level table {0} holds no level", path.string()));
    }
    // A cache that cannot serve is kept for inspection under another name and never read again.
    if (auto aside = platform::MoveAside(path)) {
        Debug::LogError(Format("the unreadable level cache is kept as {0}; the shipped table is used", aside->string()));
    }
    return false;
}

// Copies content only: cache sizes, file name and folders stay those of this table.
void LevelDataContainerBase::SetSerializedData(const LevelDataContainerBase& other) {
    _levelDataType = other._levelDataType;
    Levels = other.Levels;
    LEVEL_TABLE_VERSION = other.LEVEL_TABLE_VERSION;
}

bool LevelDataContainerBase::ReadTableJson(std::string_view text, std::string_view what) {
    const Json body = platform::ParseJsonText(text);
    auto fail = [&](const char* reason) {
        Debug::LogError(Format("level table {0}: {1}", what, reason));
        return false;
    };
    if (body.is_discarded() || !body.is_object()) return fail("not a JSON object");
    // A missing key yields a JSON null, which then fails the type check below instead of throwing.
    const Json type = body.value("_levelDataType", Json());
    const Json version = body.value("LEVEL_TABLE_VERSION", Json());
    const Json levels = body.value("Levels", Json());
    if (!type.is_number_integer() || type.get<std::int64_t>() != static_cast<int>(_levelDataType)) {
        return fail("\"_levelDataType\" is not this table's");
    }
    // The range is checked at 64 bits before the cast to int, so 2147483648 is refused and not
    // wrapped.
    if (!version.is_number_integer() || version.get<std::int64_t>() < 0 ||
        version.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        return fail("\"LEVEL_TABLE_VERSION\" is not a version");
    }
    if (!levels.is_array()) return fail("\"Levels\" is not a list");
    Records records;
    records.reserve(levels.size());
    // Every array element gives one record, playable or not, which keeps the positions that
    // lookups depend on.
    for (const Json& record : levels) records.push_back(Brimlet::PacketGameInfo::FromJson(record));
    Levels = std::move(records);
    LEVEL_TABLE_VERSION = static_cast<int>(version.get<std::int64_t>());
    return true;
}

std::string LevelDataContainerBase::ToTableJson() const {
    Json body;
    body["_levelDataType"] = static_cast<int>(_levelDataType);
    body["Levels"] = Json::array();
    for (const auto& record : Levels) body["Levels"].push_back(record.ToJson());
    body["LEVEL_TABLE_VERSION"] = LEVEL_TABLE_VERSION;
    // Invalid UTF-8 in a string is replaced; the default handler would throw here.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<GameLevelData> LevelDataContainerBase::Serve(std::size_t index, int level, std::string* reason) const {
    if (index >= Levels.size()) {
        const std::string why = Format("level {0} is not in {1}, which holds {2} records from {3}", level, _fileName,
                                       Levels.size(), Levels.empty() ? 0 : Levels.front().gid);
        Debug::LogError(why);
        if (reason) *reason = why;
        return std::nullopt;
    }
    const Brimlet::PacketGameInfo& record = Levels[index];
    std::string why = LevelRecordValidator::ValidateRecord(record);
    // Catches a table whose positions and gids have drifted apart: with gids 10, 12, asking for 11
    // reaches index 1, whose gid 12 is refused.
    if (why.empty() && record.gid != level) why = Format("gid {0} stands where level {1} belongs", record.gid, level);
    if (!why.empty()) {
        Debug::LogError(Format("level {0} of {1} refused: {2}", level, _fileName, why));
        if (reason) *reason = why;
        return std::nullopt;
    }
    return GameLevelData(record, _levelDataType);
}

LevelDataContainer::LevelDataContainer() {
    _cacheCount = 200;
    _minCacheCount = 100;
    // The suffix does not mean compression here: CacheData writes plain JSON under this name.
    _fileName = "LevelData.z";
    _levelDataType = Enum_LevelType::Normal;
}

std::optional<GameLevelData> LevelDataContainer::GetLevel(int level, std::string* reason) {
    if (Levels.empty()) {
        if (reason) *reason = "the level table is empty";
        return std::nullopt;
    }
    if (level > CachedMaxLevel()) {
        Debug::LogError("exceed MaxLevel");
        // A level past the end is answered with the last one held: with 101 to 300 in the table,
        // asking for 350 serves 300.
        level = CachedMaxLevel();
    }
    // Subtracted at 64 bits, since a very low level could overflow an int.
    const std::int64_t d = static_cast<std::int64_t>(level) - Levels.front().gid;
    const std::int64_t count = static_cast<std::int64_t>(Levels.size());
    std::optional<GameLevelData> data;
    if (d >= 0) {
        data = Serve(static_cast<std::size_t>(d), level, reason);
        // With 101 to 300 held, level 201 gives d = 100 and leaves 100 records, so nothing is
        // requested. Level 202 leaves 99, which is below the threshold of 100, and goes on to the
        // update.
        if (count - d >= _minCacheCount) return data;
    } else if (reason) {
        *reason = Format("level {0} lies before the cached levels {1} to {2}", level, Levels.front().gid, CachedMaxLevel());
    }
    // Fewer than the threshold remain, or the level lies before the window: the answer serves
    // the next request.
    UpdateWithServerLevels(level);
    return data;
}

void LevelDataContainer::UpdateWithServerLevels(int currentLevel) {
    if (CachedMaxLevel() >= maxLevelOption) {
        Debug::LogError(Format("reached max level {0} / {1}", CachedMaxLevel(), maxLevelOption));
        return;
    }
    if (!Levels.empty() && currentLevel >= Levels.front().gid) {
        const std::int64_t before = static_cast<std::int64_t>(currentLevel) - Levels.front().gid;
        // Drops the levels before the current one but keeps at least one record, because the next
        // line reads the window's end from it. With 101 to 300 held and level 250, 149 records go
        // and 51 stay; 301 to 450 is then requested, and CacheData trims the resulting 201 to 200.
        Levels.erase(Levels.begin(), Levels.begin() + std::min<std::int64_t>(before, static_cast<std::int64_t>(Levels.size()) - 1));
        const int from = CachedMaxLevel() + 1;
        LoadLevelData(from, from + _cacheCount - static_cast<int>(Levels.size()), AppendAndCache());
    } else {
        // The guard compares by subtraction, so that a level near the largest int does not
        // overflow when the cache size is added.
        const int to = currentLevel > std::numeric_limits<int>::max() - _cacheCount ? std::numeric_limits<int>::max()
                                                                                    : currentLevel + _cacheCount;
        LoadLevelData(currentLevel, to, ReplaceAndCache(std::nullopt));
    }
}

void LevelDataContainer::CheckAndUpdateLevelTableVersion(int serverVersion, int maxLevel) {
    if (LEVEL_TABLE_VERSION >= serverVersion || Levels.empty()) return;
    const int from = Levels.front().gid;
    // From 101 with a maximum of 1000 the request ends at 301; with a maximum of 250 it ends at
    // 250.
    const int to = static_cast<std::int64_t>(maxLevel) - from > _cacheCount ? from + _cacheCount : maxLevel;
    LoadLevelData(from, to, ReplaceAndCache(serverVersion));
}

SpecialLevelDataContainer::SpecialLevelDataContainer() {
    _cacheCount = 30;
    _minCacheCount = 10;
    _fileName = "SpecialLevelData.z";
    _levelDataType = Enum_LevelType::Special;
}

std::optional<GameLevelData> SpecialLevelDataContainer::GetLevel(int level, std::string* reason) {
    if (Levels.empty()) {
        if (reason) *reason = "the special level table is empty";
        return std::nullopt;
    }
    if (level > CachedMaxLevel()) level = CachedMaxLevel();
    std::optional<GameLevelData> data;
    // This table starts at level 1, so level n sits at index n - 1.
    if (level < 1 || static_cast<std::size_t>(level) > Levels.size()) {
        if (reason) *reason = Format("special level {0} is not in the table", level);
    } else {
        data = Serve(static_cast<std::size_t>(level - 1), level, reason);
    }
    // _maxLevel is 0 until the version check has run, so no request goes out before then.
    if (static_cast<std::int64_t>(Levels.size()) < _maxLevel) {
        LoadLevelData(static_cast<int>(Levels.size()) + 1, _maxLevel, AppendAndCache());
    }
    return data;
}

void SpecialLevelDataContainer::CheckAndUpdateLevelTableVersion(int serverVersion, int maxLevel) {
    // Stored before the early return, because GetLevel needs the limit even when the version is
    // current.
    _maxLevel = maxLevel;
    if (LEVEL_TABLE_VERSION >= serverVersion || Levels.empty()) return;
    LoadLevelData(1, maxLevel, ReplaceAndCache(serverVersion));
}
