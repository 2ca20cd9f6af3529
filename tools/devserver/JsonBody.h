// JSON from outside (request bodies, form fields, stored saves), refused past a nesting depth:
// the writer and the destructor of a JSON value recurse once per level, so a value nested tens
// of thousands deep would exhaust the stack of whichever thread later writes or frees it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

using Json = nlohmann::ordered_json;

/// Deeper than any record the game sends (its save data nests about 8 levels).
constexpr int kMaxJsonDepth = 64;

/// The text as a JSON object; nothing, with the reason in `why`, when it is not valid JSON, is
/// nested deeper than kMaxJsonDepth or is not an object.
std::optional<Json> ParseObject(std::string_view text, std::string& why);

}  // namespace devserver
