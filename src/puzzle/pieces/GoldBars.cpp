/*
 * Turns one group string into bars of a common size and answers for them as a group. A malformed
 * string leaves the group empty, while a bad pivot costs just its own bar.
 */
#include "puzzle/pieces/GoldBars.h"

#include "foundation/Debug.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/LevelText.h"

void GoldBars::SetData(Board* board, std::string_view text) {
    _board = board;
    const std::vector<std::string_view> parts = LevelText::Split(text, ':');
    // A size that does not read is 0, which the test below refuses.
    const int sizeX = parts.size() == 3 ? LevelText::ParseInt(parts[1]).value_or(0) : 0;
    const int sizeY = parts.size() == 3 ? LevelText::ParseInt(parts[2]).value_or(0) : 0;
    if (!board || sizeX < 1 || sizeY < 1) {
        Brimlet::Debug::LogError("GoldBars: \"" + std::string(text) + "\" is not pivots:sizeX:sizeY; it is left out");
        return;
    }
    _intSizeX = sizeX;
    _intSizeY = sizeY;
    for (std::string_view token : LevelText::Split(parts[0], ',')) {
        const std::vector<std::string_view> at = LevelText::Split(token, '.');
        const std::optional<int> col = at.size() == 2 ? LevelText::ParseInt(at[0]) : std::nullopt;
        const std::optional<int> row = at.size() == 2 ? LevelText::ParseInt(at[1]) : std::nullopt;
        // Text rows count from the top, grid rows from the bottom: on a board of 9 rows, text row
        // 0 is grid row 8.
        BoardCell* pivot = col && row ? board->getBoardCellByPos(*col, board->rowCount - 1 - *row) : nullptr;
        // A bar must lie wholly on the grid; the level checks refuse any other.
        if (!pivot || sizeX > board->colCount - pivot->Col() || sizeY > pivot->Row() + 1) {
            // The size is compared with the room right of and below the pivot. With 9 columns, a
            // pivot in column 7 has room for a width of 2 but not 3.
            Brimlet::Debug::LogError("GoldBars: the bar at \"" + std::string(token) + "\" leaves the board; it is left out");
            continue;
        }
        auto bar = std::make_unique<GoldBar>();
        bar->SetData(board, pivot, _intSizeX, _intSizeY);
        _listGoldBars.push_back(std::move(bar));
    }
}

int GoldBars::UnclearedCount() const {
    int count = 0;
    for (const auto& bar : _listGoldBars)
        if (!bar->IsCleared()) ++count;
    return count;
}

bool GoldBars::PlayRandomShake(bool bIgnoreCover) {
    for (const auto& bar : _listGoldBars) {
        // IsCovered compares layer health with the number of cells, so a bar under thin layers may
        // still shake. Despite the name, the choice follows list order.
        if (bar->IsCleared() || (!bIgnoreCover && bar->IsCovered())) continue;
        bar->PlayShake();
        return true;
    }
    return false;
}

void GoldBars::Destroy() {
    for (const auto& bar : _listGoldBars) bar->Destroy();
    _listGoldBars.clear();
    _board = nullptr;
}
