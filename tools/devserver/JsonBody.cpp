/*
 * Turns text into a JSON object in two passes: a flat scan bounds the nesting, and only text
 * within the bound reaches the parser, which reports bad input as a discarded value instead of
 * throwing. Each refusal fills `why` and returns nothing.
 */
#include "JsonBody.h"

#include <nlohmann/json.hpp>

namespace devserver {
namespace {

// Counts the nesting of arrays and objects outside strings, before anything is built.
bool WithinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With maxDepth 2, [[1]] passes and a third open bracket fails.
            if (++depth > maxDepth) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<Json> ParseObject(std::string_view text, std::string& why) {
    if (!WithinDepth(text, kMaxJsonDepth)) {
        why = "nested deeper than " + std::to_string(kMaxJsonDepth);
        return std::nullopt;
    }
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!value.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    return value;
}

}  // namespace devserver
