// The four one-digit parameters a board token may carry: level, colour, direction, distance.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class GameBoardObjectParameter {
public:
    /// All −1.
    GameBoardObjectParameter() = default;
    /// All −1, then the fields applied.
    explicit GameBoardObjectParameter(const std::vector<std::string_view>& fields) { ParseData(fields); }

    /// Each field is a letter and one digit; only its first two characters count. A non-digit
    /// value gives −1, another letter is ignored, a letter given twice keeps the later value.
    void ParseData(const std::vector<std::string_view>& fields);

    std::int32_t L = -1;
    std::int32_t C = -1;
    std::int32_t D = -1;
    std::int32_t S = -1;
};
