#include "puzzle/engine/HintModule.h"

#include <algorithm>
#include <array>
#include <climits>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/skills/GameSkillBase.h"

namespace {

bool IsLineLike(E_Blocktype type) {
    return type == E_Blocktype::VERTICAL || type == E_Blocktype::HORIZONTAL || type == E_Blocktype::BOMB ||
           type == E_Blocktype::BOOMERANG;
}

bool IsSpecialCell(const BoardCell* cell) { return dynamic_cast<const SpecialBlockBase*>(cell->block) != nullptr; }

/// The matchable colour of every block by cell, read once per search: whether a swap makes a
/// match is then asked of the grid, as the board would answer it with the two blocks exchanged.
class ColourGrid {
public:
    explicit ColourGrid(const Board& board) : _cols(board.colCount), _rows(board.rowCount) {
        for (const auto& owned : board.GetListBoardCells()) {
            const BoardCell& cell = *owned;
            const BlockBase* block = cell.block;
            const std::size_t at = Index(cell.Col(), cell.Row());
            _using[at] = cell.isUsing;
            _colour[at] = block && block->IsMatchableState() ? block->color : kNone;
        }
    }

    bool SwapMakesMatch(const BoardCell& a, const BoardCell& b) {
        std::swap(_colour[Index(a.Col(), a.Row())], _colour[Index(b.Col(), b.Row())]);
        const bool found = MatchAt(a.Col(), a.Row()) || MatchAt(b.Col(), b.Row());
        std::swap(_colour[Index(a.Col(), a.Row())], _colour[Index(b.Col(), b.Row())]);
        return found;
    }

private:
    static constexpr int kNone = INT_MIN;

    static std::size_t Index(int col, int row) { return static_cast<std::size_t>(col + row * GameEngineConfig::MAX_BOARD_COLUMN); }
    int At(int col, int row) const {
        if (col < 0 || row < 0 || col >= _cols || row >= _rows) return kNone;
        const std::size_t at = Index(col, row);
        return _using[at] ? _colour[at] : kNone;
    }
    /// A line of three or a square through the cell, as BoardUtil::MakesMatch tests it.
    bool MatchAt(int col, int row) const {
        const int colour = At(col, row);
        if (colour == kNone) return false;
        const auto run = [&](int dc, int dr) {
            int n = 0;
            for (int c = col + dc, r = row + dr; n < 2 && At(c, r) == colour; c += dc, r += dr) ++n;
            return n;
        };
        if (run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2) return true;
        for (int side : {-1, 1}) {
            if (At(col + side, row) != colour) continue;
            for (int vertical : {1, -1})
                if (At(col, row + vertical) == colour && At(col + side, row + vertical) == colour) return true;
        }
        return false;
    }

    int _cols, _rows;
    std::array<bool, GameEngineConfig::MAX_BOARD_COLUMN * GameEngineConfig::MAX_BOARD_ROW> _using{};
    std::array<int, GameEngineConfig::MAX_BOARD_COLUMN * GameEngineConfig::MAX_BOARD_ROW> _colour{};
};

}  // namespace

void HintSet::HintOn() {
    for (const auto& held : _heldBlocks)
        if (auto block = held.lock()) block->PlayHintAnimation();
}

void HintSet::HintOff() {
    for (const auto& held : _heldBlocks)
        if (auto block = held.lock()) block->PlayIdleAnimation();
}

void HintSet::Hold() {
    _heldBlocks.clear();
    for (BlockBase* block : _listBlocks) _heldBlocks.push_back(WeakBlock(block));
}

void HintSet::SetBlocks(std::vector<BlockBase*> blocks, E_MATCHTYPE type) {
    _listBlocks = std::move(blocks);
    matchType = type;
}

void HintSet::SetSingleSpecialBlock(BlockBase* piece) {
    SetBlocks({piece}, E_MATCHTYPE::SINGLE_SPECIAL);
}

void HintSet::SetCombinationSet(BlockBase* first, BlockBase* second) {
    isCombinationSet = true;
    SetBlocks({first, second}, E_MATCHTYPE::NORMAL);
    const E_Blocktype a = first->type, b = second->type;
    if (IsLineLike(a) && IsLineLike(b))
        matchType = E_MATCHTYPE::COMBINATION_DOUBLEBOMB;
    else if ((IsLineLike(a) && b == E_Blocktype::RAINBOW) || (a == E_Blocktype::RAINBOW && IsLineLike(b)))
        matchType = E_MATCHTYPE::COMBINATION_WILD_BOMB;
    else if (a == E_Blocktype::RAINBOW && b == E_Blocktype::RAINBOW)
        matchType = E_MATCHTYPE::COMBINATION_DOUBLEWILD;
    else if (a == E_Blocktype::RAINBOW && b == E_Blocktype::NORMAL)
        matchType = E_MATCHTYPE::COMBINATION_WILD_NORMAL;
}

bool HintModule::SetHint(Board& board) {
    if (!_bDirty) return _currentHintSet != nullptr;
    _bDirty = false;
    _currentHintSet = GetHint(board);
    if (!_currentHintSet) return false;
    _currentHintSet->Hold();
    return true;
}

std::shared_ptr<HintSet> HintModule::GetHint(Board& board) {
    _listHintSets = GetHintSetList(board);
    return SetCurrentHint(_listHintSets);
}

std::vector<std::shared_ptr<HintSet>> HintModule::GetHintSetList(Board& board) {
    BoardUtil::UpdateAllCellValue(board);
    std::vector<BoardCell*> plain, special;
    // Each cell's place in its walk list, to tell the cells met earlier in the walk.
    std::array<int, GameEngineConfig::MAX_BOARD_COLUMN * GameEngineConfig::MAX_BOARD_ROW> walked;
    walked.fill(-1);
    auto place = [&](const BoardCell* cell) { return walked[static_cast<std::size_t>(cell->Col() + cell->Row() * board.colCount)]; };
    for (const auto& owned : board.GetListBoardCells()) {
        BoardCell* cell = owned.get();
        if (!cell->isUsing || !cell->IsTileOccupiable() || !cell->IsUserSwappable()) continue;
        std::vector<BoardCell*>& list = IsSpecialCell(cell) ? special : plain;
        walked[static_cast<std::size_t>(cell->Col() + cell->Row() * board.colCount)] = static_cast<int>(list.size());
        list.push_back(cell);
    }
    auto earlier = [&](const BoardCell* near, const std::vector<BoardCell*>& list, std::size_t i) {
        const int at = place(near);
        return at >= 0 && static_cast<std::size_t>(at) < i && list[static_cast<std::size_t>(at)] == near;
    };
    std::vector<std::shared_ptr<HintSet>> sets;
    // Only a match gives a candidate of more than two blocks: a swap that makes none is passed by.
    ColourGrid grid(board);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        BoardCell* cell = plain[i];
        for (BoardCell* near : cell->listNearBoardCell) {
            if (earlier(near, plain, i) || !near->IsTileOccupiable() || (near->block && !near->IsUserSwappable())) continue;
            if (!grid.SwapMakesMatch(*cell, *near)) continue;
            for (const HintInfo& info : BoardUtil::FindPossibleHintInfo(board, cell, near)) {
                if (info.hintBlocks.size() <= 2) continue;
                auto set = std::make_shared<HintSet>();
                set->SetBlocks(info.hintBlocks, info.matchType);
                set->from = cell;
                set->to = near;
                sets.push_back(std::move(set));
            }
        }
    }
    for (std::size_t i = 0; i < special.size(); ++i) {
        BoardCell* cell = special[i];
        bool paired = false;
        for (BoardCell* near : cell->listNearBoardCell) {
            if (!near->IsUserSwappable() || !IsSpecialCell(near) || earlier(near, special, i)) continue;
            auto set = std::make_shared<HintSet>();
            set->SetCombinationSet(cell->block, near->block);
            set->from = cell;
            set->to = near;
            sets.push_back(std::move(set));
            paired = true;
        }
        if (!paired) {
            auto set = std::make_shared<HintSet>();
            set->SetSingleSpecialBlock(cell->block);
            set->from = cell;
            sets.push_back(std::move(set));
        }
    }
    return sets;
}

std::shared_ptr<HintSet> HintModule::SetCurrentHint(const std::vector<std::shared_ptr<HintSet>>& sets) {
    std::shared_ptr<HintSet> best;
    for (const auto& set : sets)
        if (!best || set->matchType < best->matchType) best = set;
    return best;
}

void HintModule::StartHint() {
    _bPlaying = true;
    _fTimer = _fDelay;
}

void HintModule::StopHint() {
    _bPlaying = false;
    if (_bHintOn) HintOff();
}

void HintModule::SetDirty() {
    _bDirty = true;
    Clear();
}

void HintModule::Clear() {
    _bDirty = true;
    _bPlaying = false;
    if (_bHintOn) HintOff();
    _listHintSets.clear();
    _currentHintSet.reset();
}

void HintModule::UpdateMe(float delta) {
    if (!_bPlaying || _bHintOn) return;
    _fTimer -= delta;
    if (_fTimer <= 0) HintOn();
}

void HintModule::HintOn() {
    if (_bHintOn || !_currentHintSet) return;
    _bHintOn = true;
    _currentHintSet->HintOn();
}

void HintModule::HintOff() {
    if (!_bHintOn) return;
    _bHintOn = false;
    if (_currentHintSet) _currentHintSet->HintOff();
}
