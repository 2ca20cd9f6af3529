// JSON of plain records on nlohmann-json. Objects keep their fields in insertion order, so a
// record written here keeps its declared order on the wire. Reads take a default for an absent
// field instead of throwing. Only the forward declarations are pulled in here; a .cpp that builds
// or walks JSON includes <nlohmann/json.hpp> itself.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::ordered_json;

/// The parsed value, or a discarded value when `text` is not JSON or nests arrays and objects
/// deeper than rt::kJsonMaxDepth (outside input could otherwise exhaust the stack).
Json ParseJsonText(std::string_view text);

/// Parses `text` into `out`. On failure `out` is null, an error naming `what` is logged and the
/// result is false.
bool ParseJson(std::string_view text, Json& out, std::string_view what);

/// Compact text, numbers written the same way in every locale.
std::string DumpJson(const Json& value);

// Field reads: an absent or null field, or a value that is not an object, gives the fallback
// quietly; a field of another type gives the fallback and a warning naming the field.
std::int64_t JsonInt(const Json& object, std::string_view key, std::int64_t fallback = 0);
double JsonNumber(const Json& object, std::string_view key, double fallback = 0.0);
bool JsonBool(const Json& object, std::string_view key, bool fallback = false);
std::string JsonString(const Json& object, std::string_view key, std::string_view fallback = {});

}  // namespace platform
