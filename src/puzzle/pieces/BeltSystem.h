// The level's belts, one per belt string of the system data.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "puzzle/pieces/Belt.h"

class Board;

class BeltSystem {
public:
    /// Without a board or strings nothing; else one belt per string, in order.
    void SetData(Board* board, const std::vector<std::string_view>& strings);
    /// Advances every belt in list order.
    void Run();
    /// Destroys every belt and drops the list and the board.
    void Destroy();

    const std::vector<std::unique_ptr<Belt>>& belts() const { return _listBelt; }

private:
    std::vector<std::unique_ptr<Belt>> _listBelt;
    Board* _board = nullptr;
};
