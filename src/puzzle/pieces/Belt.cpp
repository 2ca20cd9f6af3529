/*
 * Turns a belt string into a list of cells with one drawn piece per step, then shifts the blocks
 * on those cells forward on each Run. SetData walks the path letter by letter, decides whether the
 * belt is closed or open, and rejects the whole belt if the path leaves the grid. Run depends on
 * that cell order: cell j receives the block of cell j - 1, and the first cell receives the block
 * of the last.
 */
#include "puzzle/pieces/Belt.h"

#include "foundation/ResourceManager.h"
#include "foundation/Debug.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/engine/LevelText.h"
#include "puzzle/pieces/BlockBase.h"
#include "runtime/Transform.h"

namespace {

constexpr float W = GameEngineConfig::BOARDCELL_WIDTH;
constexpr float H = GameEngineConfig::BOARDCELL_HEIGHT;

}  // namespace

Belt::~Belt() { Destroy(); }

// A corner looks the same in both travel directions, so pairs share an angle: UR and LD both join
// the bottom and right edges and give 90. RR, RD and UL fall through to 0.
float Belt::AngleOf(char previous, char current) {
    const std::string pair{previous, current};
    if (pair == "UU" || pair == "UR" || pair == "LD") return 90;
    if (pair == "DD" || pair == "DL" || pair == "RU") return -90;
    if (pair == "LL" || pair == "DR" || pair == "LU") return -180;
    return 0;
}

void Belt::SetData(Board* board, std::string_view text) {
    _board = board;
    const std::vector<std::string_view> parts = LevelText::Split(text, ':');
    const std::vector<std::string_view> start = LevelText::Split(parts.front(), '.');
    const std::optional<int> c = start.size() == 2 ? LevelText::ParseInt(start[0]) : std::nullopt;
    const std::optional<int> r = start.size() == 2 ? LevelText::ParseInt(start[1]) : std::nullopt;
    // The string counts rows from the top while board rows grow upwards, so the row is flipped:
    // with 9 rows, "2.0" means column 2, row 8.
    BoardCell* cell = board && c && r ? board->getBoardCellByPos(*c, board->rowCount - 1 - *r) : nullptr;
    const std::string_view path = parts.size() == 2 ? parts[1] : std::string_view();
    if (!cell || path.empty()) {
        Brimlet::Debug::LogError("Belt: \"" + std::string(text) + "\" has no start cell or path; it is left out");
        return;
    }
    _listBoardCells.push_back(cell);
    int col = cell->Col(), row = cell->Row();
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char letter = path[i];
        // Each piece goes on the cell being left. The first step has no previous letter and is
        // drawn straight: "RRU" gives body, body, corner, and the end cell is drawn after the
        // loop.
        SetBeltSkin(_listBoardCells.back(), i == 0 ? letter : path[i - 1], letter);
        switch (letter) {
            case 'L': --col; break;
            case 'R': ++col; break;
            case 'U': ++row; break;
            case 'D': --row; break;
            default: break;
        }
        BoardCell* next = board->getBoardCellByPos(col, row);
        if (!next) {
            // A path off the grid would leave the advance without a cell to hand blocks to.
            Brimlet::Debug::LogError("Belt: \"" + std::string(text) + "\" leaves the board; it is left out");
            Destroy();
            return;
        }
        _listBoardCells.push_back(next);
    }
    const char last = path.back();
    // A path such as "RDLU" ends where it began, so the list holds five entries with the start
    // twice. The duplicate is removed, or Run would handle that cell twice.
    if (_listBoardCells.size() > 1 && _listBoardCells.front() == _listBoardCells.back()) {
        _bClosedBelt = true;
        SetBeltSkin(_listBoardCells.front(), last, path.front());
        _listBoardCells.pop_back();
        // The first cell shows the corner that joins the loop instead of its first piece.
        if (rt::GameObject* first = _listGoSkins.empty() ? nullptr : _listGoSkins.front().Get()) first->SetActive(false);
    } else {
        _bClosedBelt = false;
        SetBeltSkin(_listBoardCells.back(), last, last);
        SetOpenBeltWarpPosition(_listBoardCells.front(), last);
    }
}

void Belt::SetBeltSkin(BoardCell* cell, char previous, char current) {
    if (!cell) return;
    const char* name = previous == current ? "BELT_BODY" : "BELT_CORNER";
    const Brimlet::Template source = Brimlet::ResourceManager::Instance()->Get(name);
    rt::GameObject* go = source ? source.Instantiate() : nullptr;
    if (!go) {
        Brimlet::Debug::LogError(std::string("Belt: no template named ") + name);
        return;
    }
    GameBoardDisplayManager::Instance().AddTileObject(go);
    go->transform()->SetLocalPosition({cell->displayX, cell->displayY, -1});
    go->transform()->SetLocalEulerAngles({0, 0, AngleOf(previous, current)});
    _listGoSkins.emplace_back(go);
}

// The point lies one cell behind the first cell, seen along the last letter: for R, a first cell
// at x 250 and a width of 100 give 150.
void Belt::SetOpenBeltWarpPosition(BoardCell* first, char last) {
    float x = first->displayX, y = first->displayY;
    switch (last) {
        case 'L': x += W; break;
        case 'R': x -= W; break;
        case 'U': y -= H; break;
        case 'D': y += H; break;
        default: break;
    }
    _v2OpenBeltWarpPosition = {x, y};
}

void Belt::Run() {
    const std::size_t n = _listBoardCells.size();
    if (n == 0) return;
    // All blocks are lifted before any is placed. Otherwise a block would be attached to a cell
    // still holding its neighbour, and AssignBoardCell refuses a block that still has a cell.
    std::vector<BlockBase*> blocks(n, nullptr);
    for (std::size_t j = 0; j < n; ++j) {
        BoardCell* cell = _listBoardCells[j];
        blocks[j] = cell->block;
        if (!blocks[j]) continue;
        cell->DetachBlock();
        blocks[j]->DetachFromBoardCell();
    }
    for (std::size_t j = 0; j < n; ++j) {
        BoardCell* cell = _listBoardCells[j];
        BlockBase* incoming = blocks[j == 0 ? n - 1 : j - 1];
        if (!incoming) {
            _board->onEmpty(cell);
            continue;
        }
        if (j == 0 && !_bClosedBelt) {
            incoming->x(_v2OpenBeltWarpPosition.x);
            incoming->y(_v2OpenBeltWarpPosition.y);
            incoming->PlayAlphaScale(0, 0, false);
        }
        cell->AttachBlock(incoming);
        incoming->AssignBoardCell(cell);
        // The block belongs to its new cell at once; only its drawn position travels there, at
        // constant speed because the acceleration is 0.
        incoming->SetMoveToMyBoardCellPosition(IngameSettings::BELT_VELOCITY(), 0);
    }
}

// With the cell list empty, a later Run returns at once, and a second Destroy finds nothing left
// to do.
void Belt::Destroy() {
    for (const auto& skin : _listGoSkins)
        if (rt::GameObject* go = skin.Get()) rt::Destroy(go);
    _listGoSkins.clear();
    _listBoardCells.clear();
    _board = nullptr;
}
