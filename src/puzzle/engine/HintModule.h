// The hint module: whether the board has any move left, and which move to show an idle player
// once the delay has run. The search keeps the best-ranked move; the board's changes make it dirty.
// The engine asks only whether a move is left, which bit masks of the cells answer; the ranked
// search runs when the hint is about to show.
#pragma once

#include <memory>
#include <vector>

#include "puzzle/engine/MatchInfo.h"

class Board;
class BoardCell;
class BlockBase;

/// A candidate move found by the board for one swap: its rank and the blocks it would show.
struct HintInfo {
    E_MATCHTYPE matchType = E_MATCHTYPE::NORMAL;
    std::vector<BlockBase*> hintBlocks;
};

/// One move to show: the blocks that play the hint animation.
class HintSet {
public:
    /// Only the blocks still alive play: a block may go before its hint is hidden.
    void HintOn();
    void HintOff();
    /// Keeps weak hold of the blocks, for the set chosen to be shown.
    void Hold();
    void SetBlocks(std::vector<BlockBase*> blocks, E_MATCHTYPE type);
    void SetSingleSpecialBlock(BlockBase* piece);
    void SetCombinationSet(BlockBase* first, BlockBase* second);

    bool isCombinationSet = false;
    /// The cells of the move: the swap of `from` with `to`, or only `from` for a special piece
    /// that pops where it stands.
    BoardCell* from = nullptr;
    BoardCell* to = nullptr;
    E_MATCHTYPE matchType = E_MATCHTYPE::NORMAL;
    std::vector<BlockBase*> _listBlocks;

private:
    std::vector<std::weak_ptr<BlockBase>> _heldBlocks;
};

class HintModule {
public:
    /// Whether any move is left, asked again only when dirty; the board is kept for the hint.
    bool AnyMoveLeft(Board& board);
    /// Searches again only when dirty or not searched yet; true when there is a move to show.
    bool SetHint(Board& board);
    std::shared_ptr<HintSet> GetHint(Board& board);
    /// Every move, plain swaps first in the walk of the cells, then the special pieces; empty
    /// when no cell qualifies.
    std::vector<std::shared_ptr<HintSet>> GetHintSetList(Board& board);
    std::shared_ptr<HintSet> SetCurrentHint(const std::vector<std::shared_ptr<HintSet>>& sets);
    void StartHint();
    void StopHint();
    void SetDirty();
    void Clear();
    /// The delay before the hint shows, stepped in the user turn.
    void UpdateMe(float delta);
    /// Searches first when only the question of a move left was asked.
    void HintOn();
    void HintOff();
    void Destroy() {}

    bool dirty() const { return _bDirty; }
    bool playing() const { return _bPlaying; }
    bool hintOn() const { return _bHintOn; }
    /// The move to show; none until it is searched (SetHint, or the hint showing).
    const HintSet* current() const { return _currentHintSet.get(); }

private:
    float _fDelay = 2;
    float _fTimer = 0;
    bool _bDirty = true;
    bool _bPlaying = false;
    bool _bHintOn = false;
    /// The answer of the last ask, and whether the ranked search has been run for it.
    bool _bMoveLeft = false;
    bool _bSearched = false;
    /// The board of the last ask, searched when the hint shows; forgotten by Clear.
    Board* _board = nullptr;
    std::vector<std::shared_ptr<HintSet>> _listHintSets;
    std::shared_ptr<HintSet> _currentHintSet;
};
