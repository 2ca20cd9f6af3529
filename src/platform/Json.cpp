/*
 * Turns text into JSON values and back, and reads single fields with a default. Both parse
 * functions measure nesting on the raw text before parsing with exceptions off; one hands back a
 * discarded value, the other logs and returns false. The readers share one lookup and check a
 * field's type before converting it.
 */
#include "platform/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/JsonDepth.h"
#include "runtime/Log.h"

namespace platform {
namespace {

// The field, or null when absent or null.
const Json* Field(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

void WarnType(std::string_view key, std::string_view expected) {
    rt::LogWarning("JSON field \"" + std::string(key) + "\" is not " + std::string(expected) + "; using the default");
}

// The type test comes first because get<T>() throws on a mismatch. As is_number covers whole and
// fractional numbers, 3 reads as 3.0, while 1 is no boolean and gives the fallback.
template <class T>
T ReadAs(const Json& object, std::string_view key, T fallback, bool (Json::*is)() const noexcept, std::string_view expected) {
    const Json* field = Field(object, key);
    if (!field) return fallback;
    if ((field->*is)()) return field->get<T>();
    WarnType(key, expected);
    return fallback;
}

}  // namespace

Json ParseJsonText(std::string_view text) {
    // Nothing is logged here, so the caller has to test is_discarded() before using the result.
    if (!rt::JsonNestingWithin(text)) return Json(Json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

bool ParseJson(std::string_view text, Json& out, std::string_view what) {
    if (!rt::JsonNestingWithin(text)) {
        out = nullptr;
        rt::LogError("Cannot read " + std::string(what) + ": nested deeper than " + std::to_string(rt::kJsonMaxDepth));
        return false;
    }
    out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (out.is_discarded()) {
        out = nullptr;
        rt::LogError("Cannot read " + std::string(what) + ": not valid JSON");
        return false;
    }
    // Success shows only in the return value: the text "null" parses well and also leaves `out`
    // null.
    return true;
}

std::string DumpJson(const Json& value) {
    // Invalid UTF-8 in a string is replaced rather than thrown about.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::int64_t JsonInt(const Json& object, std::string_view key, std::int64_t fallback) {
    const Json* field = Field(object, key);
    if (!field) return fallback;
    // The parser stores whole numbers without a minus sign as unsigned, and is_number_integer() is
    // true for those too, so this test must come first. 9223372036854775807 still fits;
    // 9223372036854775808 drops to the warning.
    if (field->is_number_unsigned()) {
        const auto value = field->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(value);
        }
    } else if (field->is_number_integer()) {
        return field->get<std::int64_t>();
    }
    WarnType(key, "a whole number");
    return fallback;
}

double JsonNumber(const Json& object, std::string_view key, double fallback) {
    return ReadAs<double>(object, key, fallback, &Json::is_number, "a number");
}

bool JsonBool(const Json& object, std::string_view key, bool fallback) {
    return ReadAs<bool>(object, key, fallback, &Json::is_boolean, "true or false");
}

std::string JsonString(const Json& object, std::string_view key, std::string_view fallback) {
    return ReadAs<std::string>(object, key, std::string(fallback), &Json::is_string, "a text");
}

}  // namespace platform
