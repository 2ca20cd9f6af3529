// A conveyor drawn over a path of cells. Closed when its path returns to its first cell; open
// otherwise, and then a block leaving its last cell re-enters at its first from outside the
// board. Run advances every block of the path by one cell; play itself never calls it.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

class Board;
class BoardCell;

class Belt {
public:
    Belt() = default;
    ~Belt();
    Belt(const Belt&) = delete;
    Belt& operator=(const Belt&) = delete;

    /// Parses "col.row:path" (row counted from the top, one letter per step: L, R, U, D) and
    /// draws the belt pieces.
    void SetData(Board* board, std::string_view text);
    /// Moves every block of the path one cell forward at the belt speed.
    void Run();
    /// Destroys the drawn pieces and forgets the path and the board.
    void Destroy();

    /// The rotation of a piece for the pair (previous letter, current letter).
    static float AngleOf(char previous, char current);

    const std::vector<BoardCell*>& cells() const { return _listBoardCells; }
    bool isClosed() const { return _bClosedBelt; }
    rt::Vec2 warpPosition() const { return _v2OpenBeltWarpPosition; }
    const std::vector<rt::Handle<rt::GameObject>>& skins() const { return _listGoSkins; }

private:
    void SetBeltSkin(BoardCell* cell, char previous, char current);
    void SetOpenBeltWarpPosition(BoardCell* first, char last);

    Board* _board = nullptr;
    std::vector<BoardCell*> _listBoardCells;
    bool _bClosedBelt = false;
    rt::Vec2 _v2OpenBeltWarpPosition;
    std::vector<rt::Handle<rt::GameObject>> _listGoSkins;
};
