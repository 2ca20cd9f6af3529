/*
 * Answers whether the board has a move left and picks the one to show, doing no more work than the
 * question needs. AnyMoveLeft settles the yes or no from bit masks and falls back on the full walk
 * only when the masks cannot tell. SetHint runs that walk, keeps the set with the lowest matchType
 * and takes weak hold of its blocks. Both keep their answer until SetDirty or Clear drops it.
 * StartHint arms a timer, UpdateMe counts it down, and HintOn shows the kept set, searching first
 * if only the yes or no was asked.
 */
#include "puzzle/engine/HintModule.h"

#include <algorithm>
#include <array>
#include <optional>
#include <typeinfo>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/ColourGrid.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/SwapMatchMask.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/skills/GameSkillBase.h"

namespace {

// Groups the pieces that rank alike in a pair: VERTICAL with BOOMERANG gives
// COMBINATION_DOUBLEBOMB just as two BOMBs do.
bool IsLineLike(E_Blocktype type) {
    return type == E_Blocktype::VERTICAL || type == E_Blocktype::HORIZONTAL || type == E_Blocktype::BOMB ||
           type == E_Blocktype::BOOMERANG;
}

bool IsSpecialCell(const BoardCell* cell) { return dynamic_cast<const SpecialBlockBase*>(cell->block) != nullptr; }

/// IsSpecialCell for a whole walk: the answer depends only on the block's dynamic type, so it is
/// asked once per type met rather than once per cell.
class SpecialByType {
public:
    bool operator()(const BoardCell* cell) {
        // Has to come before typeid, which throws std::bad_typeid when a null pointer to a
        // polymorphic type is dereferenced.
        if (!cell->block) return false;
        const std::type_info* type = &typeid(*cell->block);
        for (std::size_t i = 0; i < _count; ++i)
            if (_types[i] == type) return _special[i];
        const bool special = IsSpecialCell(cell);
        // Once eight types are stored the table is full; a ninth is still answered correctly, by
        // the cast on each call.
        if (_count < _types.size()) {
            _types[_count] = type;
            _special[_count++] = special;
        }
        return special;
    }

private:
    std::array<const std::type_info*, 8> _types{};
    std::array<bool, 8> _special{};
    std::size_t _count = 0;
};

/// Whether a move is left, as the walk below would find one, told from bit masks of the cells:
/// a special piece the player can move always gives a move, and otherwise only a swap that makes
/// a match does. Nothing for a board or a colour beyond the masks, which only the walk can tell.
std::optional<bool> MoveByMask(const Board& board, SpecialByType& isSpecial) {
    if (!SwapMatchMask::Fits(board.colCount, board.rowCount)) return std::nullopt;
    SwapMatchMask mask;
    SwapMatchMask::Bits bit = SwapMatchMask::CellBit(0, 0);
    int col = 0;
    // The cells are listed row by row.
    for (const auto& owned : board.GetListBoardCells()) {
        const BoardCell& cell = *owned;
        const BlockBase* block = cell.block;
        if (cell.isUsing) {
            if (cell.IsTileOccupiable()) {
                const bool swappable = block && block->IsSwappableState();
                if (swappable && isSpecial(&cell)) return true;
                // An empty occupiable cell can receive a piece but has none to give, so it becomes
                // a target and not a mover.
                if (!block || swappable) mask.AddTarget(bit);
                if (swappable) mask.AddMover(bit);
            }
            // Stands outside the occupiable test: a matchable piece that cannot be moved still
            // counts towards a match.
            if (block && block->IsMatchableState() && !mask.AddColour(bit, block->color)) return std::nullopt;
        }
        // The step is taken for unused cells too, or the bit would slip from its cell. With 9
        // columns, col goes from 8 to 9, returns to 0, and the bit moves to the start of the next
        // row.
        if (++col == board.colCount) {
            col = 0;
            bit = SwapMatchMask::NextRow(bit, board.colCount);
        } else {
            bit <<= 1;
        }
    }
    return mask.AnySwapMakesMatch();
}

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
    // HintOn and HintOff go through these weak holds and not _listBlocks, so a set that was never
    // held animates nothing. The raw pointers must still be valid when this runs.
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
    // NORMAL is the rank a pair keeps when no case below fits. Both pieces are read right after,
    // so neither may be null.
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

bool HintModule::AnyMoveLeft(Board& board) {
    // While clean, the stored answer is returned without looking at the argument, so a changed
    // board must be reported through SetDirty.
    if (!_bDirty) return _bMoveLeft;
    _bDirty = false;
    _board = &board;
    SpecialByType isSpecial;
    const std::optional<bool> known = MoveByMask(board, isSpecial);
    // The fallback list serves only to tell empty from not empty and is dropped; _bSearched stays
    // false, so the hint still runs its own search later.
    _bMoveLeft = known ? *known : !GetHintSetList(board).empty();
    return _bMoveLeft;
}

bool HintModule::SetHint(Board& board) {
    // Being clean is not enough: AnyMoveLeft also clears the dirty flag, but leaves no set to
    // show.
    if (!_bDirty && _bSearched) return _currentHintSet != nullptr;
    _bDirty = false;
    _bSearched = true;
    _board = &board;
    _currentHintSet = GetHint(board);
    _bMoveLeft = _currentHintSet != nullptr;
    if (!_currentHintSet) return false;
    _currentHintSet->Hold();
    return true;
}

std::shared_ptr<HintSet> HintModule::GetHint(Board& board) {
    _listHintSets = GetHintSetList(board);
    return SetCurrentHint(_listHintSets);
}

std::vector<std::shared_ptr<HintSet>> HintModule::GetHintSetList(Board& board) {
    SpecialByType isSpecial;
    // Only a definite no ends the search here. A yes or an unknown goes on, since the masks do not
    // say which move it is.
    if (const std::optional<bool> known = MoveByMask(board, isSpecial); known && !*known) return {};
    BoardUtil::UpdateAllCellValue(board);
    constexpr std::size_t kCells = GameEngineConfig::MAX_BOARD_COLUMN * GameEngineConfig::MAX_BOARD_ROW;
    // What the walk asks of every cell, read once: no query below changes it, as a swap tried
    // by the board is undone before the next.
    enum : unsigned char { kOccupiable = 1, kSwappable = 2, kSpecial = 4 };
    std::array<unsigned char, kCells> flags{};
    // Each cell's place in its walk list, to tell the cells met earlier in the walk.
    std::array<int, kCells> walked;
    walked.fill(-1);
    const auto index = [&](const BoardCell* cell) { return static_cast<std::size_t>(cell->Col() + cell->Row() * board.colCount); };
    std::vector<BoardCell*> plain, special;
    const auto& cells = board.GetListBoardCells();
    plain.reserve(cells.size());
    for (const auto& owned : cells) {
        BoardCell* cell = owned.get();
        unsigned char& flag = flags[index(cell)];
        // The flags are stored for each listed cell, before the filter below, because a neighbour
        // that is not a candidate itself is still looked up by its flags.
        flag = static_cast<unsigned char>((cell->IsTileOccupiable() ? kOccupiable : 0) | (cell->IsUserSwappable() ? kSwappable : 0) |
                                          (isSpecial(cell) ? kSpecial : 0));
        if (!cell->isUsing || !(flag & kOccupiable) || !(flag & kSwappable)) continue;
        std::vector<BoardCell*>& list = (flag & kSpecial) ? special : plain;
        // The place counts within whichever list the cell joins, so the number alone does not tell
        // plain from special.
        walked[index(cell)] = static_cast<int>(list.size());
        list.push_back(cell);
    }
    const auto earlier = [&](const BoardCell* near, const std::vector<BoardCell*>& list, std::size_t i) {
        const int at = walked[index(near)];
        // The last test rejects a place from the other list: a cell at place 0 of the special list
        // is not taken for place 0 of the plain one.
        return at >= 0 && static_cast<std::size_t>(at) < i && list[static_cast<std::size_t>(at)] == near;
    };
    std::vector<std::shared_ptr<HintSet>> sets;
    // Only a match gives a candidate of more than two blocks: a swap that makes none is passed by.
    ColourGrid grid(board);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        BoardCell* cell = plain[i];
        const int col = cell->Col(), row = cell->Row();
        for (BoardCell* near : cell->listNearBoardCell) {
            const int nearCol = near->Col(), nearRow = near->Row();
            const std::size_t at = static_cast<std::size_t>(nearCol + nearRow * board.colCount);
            const unsigned char flag = flags[at];
            const int place = walked[at];
            const bool met = place >= 0 && static_cast<std::size_t>(place) < i && plain[static_cast<std::size_t>(place)] == near;
            // Skips a pair already tried from its other side, a tile that cannot hold a piece, and
            // a piece the player cannot swap. An empty occupiable neighbour passes, as a piece may
            // move into it.
            if (met || !(flag & kOccupiable) || (near->block && !(flag & kSwappable))) continue;
            if (!grid.SwapMakesMatch(col, row, nearCol, nearRow)) continue;
            BoardUtil::FindPossibleHintInfo(board, cell, near);
            // The shared list is refilled by the next call: its blocks are taken, not copied.
            for (HintInfo& info : BoardUtil::hintInfoList) {
                if (info.hintBlocks.size() <= 2) continue;
                auto set = std::make_shared<HintSet>();
                set->SetBlocks(std::move(info.hintBlocks), info.matchType);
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
            const unsigned char flag = flags[index(near)];
            // Two adjacent special pieces give one combination, made from whichever was listed
            // first.
            if (!(flag & kSwappable) || !(flag & kSpecial) || earlier(near, special, i)) continue;
            auto set = std::make_shared<HintSet>();
            set->SetCombinationSet(cell->block, near->block);
            set->from = cell;
            set->to = near;
            sets.push_back(std::move(set));
            paired = true;
        }
        // Also reached when the only special neighbours were listed earlier: of two adjacent
        // pieces at places 0 and 1, the first gives the pair and the second a single set.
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
    // A lower matchType ranks better, and the strict comparison keeps the first of equals, so list
    // order breaks ties. An empty list gives null.
    for (const auto& set : sets)
        if (!best || set->matchType < best->matchType) best = set;
    return best;
}

void HintModule::StartHint() {
    _bPlaying = true;
    // Each start waits the full delay again, whatever was left of the previous one.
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
    // Has to run before the set is released, since hiding goes through it to return the blocks to
    // their idle animation.
    if (_bHintOn) HintOff();
    _listHintSets.clear();
    _currentHintSet.reset();
    _board = nullptr;
    _bMoveLeft = false;
    _bSearched = false;
}

void HintModule::UpdateMe(float delta) {
    if (!_bPlaying || _bHintOn) return;
    _fTimer -= delta;
    // With a delay of 2 and steps of 0.5, the fourth step brings the timer to 0 and shows the
    // hint. If there is nothing to show, _bHintOn stays false and later steps call again, but a
    // finished search is not repeated.
    if (_fTimer <= 0) HintOn();
}

void HintModule::HintOn() {
    if (_bHintOn) return;
    // The ranked search waits until the hint shows: a player who moves first never pays for it.
    if (!_bSearched && _bMoveLeft && _board) SetHint(*_board);
    if (!_currentHintSet) return;
    _bHintOn = true;
    _currentHintSet->HintOn();
}

void HintModule::HintOff() {
    if (!_bHintOn) return;
    _bHintOn = false;
    if (_currentHintSet) _currentHintSet->HintOff();
}
