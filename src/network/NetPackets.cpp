/*
 * Writes the level-data request as JSON and reads its answer strictly: a field of the wrong type
 * rejects the whole record, while an absent one keeps its default.
 */
#include "network/NetPackets.h"
#include "platform/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Brimlet {

using Json = nlohmann::ordered_json;

std::string ReqPacketLevelData::ToJsonText() const {
    Json body;
    body["cmd"] = cmd;
    body["table"] = table;
    body["param"]["target"] = param.target;
    body["param"]["start"] = param.start;
    body["param"]["end"] = param.end;
    // With `replace`, bytes that are not valid UTF-8 become replacement characters; the default
    // handler would throw.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<ResPacketLevelData> ResPacketLevelData::FromJsonText(std::string_view text) {
    const Json body = platform::ParseJsonText(text);  // the parser skips surrounding white space
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    ResPacketLevelData res;
    auto result = body.find("result");
    // An answer without "result" is still a record, but its empty result makes IsError() true. A
    // JSON boolean true is rejected, as only a string is accepted.
    if (result != body.end()) {
        if (!result->is_string()) return std::nullopt;
        res.result = result->get<std::string>();
    }
    auto error = body.find("error");
    if (error != body.end()) {
        if (!error->is_number_integer()) return std::nullopt;
        const std::int64_t code = error->get<std::int64_t>();
        // Checked before the cast to int: 2147483648 rejects the answer instead of changing its
        // value.
        if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max()) return std::nullopt;
        res.error = static_cast<int>(code);
    }
    auto game = body.find("game");
    if (game != body.end() && !game->is_null()) {
        if (!game->is_array()) return std::nullopt;
        res.game.reserve(game->size());
        for (const Json& record : *game) res.game.push_back(PacketGameInfo::FromJson(record));
    }
    return res;
}

}  // namespace Brimlet
