// Splitting and number reading for the level strings: plain ASCII, never the locale.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace LevelText {

/// The parts between separators, empty parts included ("a--b" gives "a", "", "b").
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Calls `f` with each part between separators, in order, without copying; stops at the first
/// part for which `f` returns false, and returns whether every part was walked.
template <class F>
bool ForEachPart(std::string_view text, char separator, F f) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (!f(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start))) return false;
        if (at == std::string_view::npos) return true;
        start = at + 1;
    }
}

/// A decimal integer with an optional leading '-', nothing else; none when it is not one or
/// does not fit an int.
std::optional<int> ParseInt(std::string_view text);

}  // namespace LevelText
