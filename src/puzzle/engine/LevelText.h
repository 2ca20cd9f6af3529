// Splitting and number reading for the level strings: plain ASCII, never the locale.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace LevelText {

/// The parts between separators, empty parts included ("a--b" gives "a", "", "b").
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A decimal integer with an optional leading '-', nothing else; none when it is not one or
/// does not fit an int.
std::optional<int> ParseInt(std::string_view text);

}  // namespace LevelText
