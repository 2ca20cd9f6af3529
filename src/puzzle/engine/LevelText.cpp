/*
 * Cuts level strings into parts and reads whole numbers from them; the parts are views into the
 * caller's text, which must outlive them.
 */
#include "puzzle/engine/LevelText.h"

#include <charconv>

namespace LevelText {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    if (text.empty() || text == "-") return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts neither leading spaces nor '+', and the end check refuses leftovers:
    // "12a" stops at 'a' and gives none.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace LevelText
