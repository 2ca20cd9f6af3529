/*
 * Converts a level record between JSON and its struct without throwing away a record that cannot
 * be read. Reading passes one error text through all the key readers, and a record that ends with
 * an error also keeps its own JSON text. Writing looks at that error first: it either parses the
 * kept text again or builds the record from the fields.
 */
#include "network/PacketGameInfo.h"
#include "platform/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Brimlet {
namespace {

using Json = nlohmann::ordered_json;

// Leaves `out` at its default on failure and sets the error only if it is still empty, so the
// first bad key in reading order is the one reported. With "gid" missing and "items" a text, the
// error names "gid".
void ReadInt(const Json& record, const char* key, int& out, std::string& error) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) {
        if (error.empty()) error = std::string("\"") + key + "\" is not an integer";
        return;
    }
    // Unsigned JSON numbers above the signed range read as negative through get<int64_t>.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        if (error.empty()) error = std::string("\"") + key + "\" is out of range";
        return;
    }
    // Only values up to the int maximum or signed ones get here, so the conversion cannot wrap.
    // 3000000000 was refused above, and -3000000000 is refused by the lower bound below.
    const std::int64_t value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        if (error.empty()) error = std::string("\"") + key + "\" is out of range";
        return;
    }
    out = static_cast<int>(value);
}

void ReadText(const Json& record, const char* key, std::string& out, std::string& error) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_string()) {
        if (error.empty()) error = std::string("\"") + key + "\" is not a string";
        return;
    }
    out = it->get<std::string>();
}

}  // namespace

PacketGameInfo PacketGameInfo::FromJson(const Json& record) {
    PacketGameInfo info;
    if (!record.is_object()) {
        info.readError = "the record is not an object";
    } else {
        std::string& e = info.readError;
        ReadInt(record, "gid", info.gid, e);
        ReadInt(record, "difficulty", info.difficulty, e);
        ReadText(record, "clear_condition", info.clear_condition, e);
        ReadInt(record, "items", info.items, e);
        ReadInt(record, "boosters", info.boosters, e);
        ReadInt(record, "move_cnt", info.move_cnt, e);
        ReadInt(record, "powerup", info.powerup, e);
        ReadText(record, "drop_data", info.drop_data, e);
        ReadText(record, "board_data", info.board_data, e);
        ReadText(record, "system_data", info.system_data, e);
        ReadText(record, "mission_data", info.mission_data, e);
    }
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default
    // handler would throw.
    if (!info.readError.empty()) info.rawJson = record.dump(-1, ' ', false, Json::error_handler_t::replace);
    return info;
}

Json PacketGameInfo::ToJson() const {
    if (!readError.empty()) {
        Json raw = platform::ParseJsonText(rawJson);
        // Kept text that does not parse gives a null value instead of a discarded one.
        return raw.is_discarded() ? Json() : raw;
    }
    // An ordered_json keeps insertion order, so the order of these assignments is the key order
    // written.
    Json record;
    record["gid"] = gid;
    record["difficulty"] = difficulty;
    record["clear_condition"] = clear_condition;
    record["items"] = items;
    record["boosters"] = boosters;
    record["move_cnt"] = move_cnt;
    record["powerup"] = powerup;
    record["drop_data"] = drop_data;
    record["board_data"] = board_data;
    record["system_data"] = system_data;
    record["mission_data"] = mission_data;
    return record;
}

}  // namespace Brimlet
