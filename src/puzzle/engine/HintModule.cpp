#include "puzzle/engine/HintModule.h"

#include <array>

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
    for (std::size_t i = 0; i < plain.size(); ++i) {
        BoardCell* cell = plain[i];
        for (BoardCell* near : cell->listNearBoardCell) {
            if (earlier(near, plain, i) || !near->IsTileOccupiable() || (near->block && !near->IsUserSwappable())) continue;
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
