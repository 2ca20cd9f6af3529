// Static operations on the board: where a falling block goes next, the match search, and the
// starting-colour search that keeps the first board free of ready-made matches.
#pragma once

#include <memory>
#include <vector>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/engine/HintModule.h"
#include "puzzle/engine/MatchInfo.h"
#include "runtime/Object.h"

namespace rt {
class GameObject;
}

class Board;
class BoardCell;
class BoardCellRouteVertices;

class BoardUtil {
public:
    /// The most colour tries the starting-colour search makes before it gives up.
    static constexpr int kBreakMatchBudget = 20000;

    /// The cell a block on the record's cell falls to next, or none.
    static BoardCell* FindDropToBoardCell(const BoardCellRouteVertices& routes);
    /// Follows the top vertices past pipe cells to the first normal tile, or none.
    static BoardCell* FindDropToTopPriority(const BoardCellRouteVertices& routes);
    static BoardCell* FindDropFromTopPriority(const BoardCellRouteVertices& routes);
    /// A diagonal slide into the cell is allowed only when nothing comes into it straight.
    static bool IsDropToPossibleAdjustingLookahead(BoardCell* cell, int depth);
    /// Cells without a block along the straight drop chain from the cell, at most 15.
    static int EstimateDropToEmptyDepth(BoardCell* cell, int depth);
    static int EstimateEmptyBoardCellCount(BoardCell* current, BoardCell* origin, float depth);
    static void ClearCheckingFlag(Board& board);

    /// The match around the origin, or none when its block is absent or not matchable now.
    static std::unique_ptr<MatchInfo> FindMatch(const Board& board, BoardCell* origin);
    /// Whether the origin makes a matchable set; false at once when no orthogonal neighbour
    /// could join its block, as every run and square needs one.
    static bool MakesMatch(const Board& board, BoardCell* origin);
    static void GetRowMatchInfo(const Board& board, int col, int row, int color, MatchInfo& info);
    static void GetColMatchInfo(const Board& board, int col, int row, int color, MatchInfo& info);
    static void GetTwoByTwoMatchInfo(const Board& board, int col, int row, int color, MatchInfo& info);
    static bool CheckBlock(const Board& board, int col, int row, int color, std::vector<BoardCell*>* bucket);
    static std::unique_ptr<MatchInfo> FindInnerBetterMatch(const Board& board, std::unique_ptr<MatchInfo> result);

    // The swaps of two cells (the user's swaps and the swap check).
    /// The engine's swap effect objects that swapping blocks carry; none until the engine sets them.
    struct SwapEffects {
        rt::Handle<rt::GameObject> swap0, swap1, back0, back1;
    };
    static inline SwapEffects swapEffects;
    /// The second cell is an orthogonal neighbour of the first.
    static bool CheckSwapPossiblePosition(const BoardCell* first, const BoardCell* second);
    /// A real swap: a forced piece, a rainbow with a plain block, or one that makes a match.
    /// Leaves the board as it was.
    static bool CheckSwapPossible(const Board& board, BoardCell* first, BoardCell* second);
    static void PreSwapBlock(BoardCell* first, BoardCell* second) { SwapBlock(first, second); }
    /// Exchanges the blocks of the two cells; an empty side stays empty on the other cell.
    static void SwapBlock(BoardCell* first, BoardCell* second);
    static void SwapBlockByUser(BoardCell* first, BoardCell* second);
    static void RainbowSwapByUser(BoardCell* first, BoardCell* second, bool iscarpet);
    static void NormalSwapBlockByUser(BoardCell* first, BoardCell* second, bool iscarpet);
    /// Both blocks go towards each other's cell and back, staying in their cells.
    static void FakeSwap(BoardCell* first, BoardCell* second);
    /// The hint candidates of swapping the two cells, in the shared list (refilled by every
    /// call). Leaves the board as it was.
    static const std::vector<HintInfo>& FindPossibleHintInfo(const Board& board, BoardCell* first, BoardCell* second);
    static inline std::vector<HintInfo> hintInfoList;

    // Cell values and targets.
    static void UpdateAllCellValue(Board& board);
    static void AddValuesToBringDownBlockBottomCells(BoardCell* cell);
    static BoardCell* GetBoomerangTarget(Board& board, BoardCell* formerCell, bool isCarpet);
    static BoardCell* GetBoomerangTargetByLine(Board& board, E_Blocktype type, bool isCarpet);
    static BoardCell* GetBoomerangTargetForBomb(Board& board, E_Blocktype type, bool isCarpet);
    static bool IsBringDownBottomBlock(BoardCell* cell);
    static BoardCell* DoubleCheckOwned(BoardCell* cell);

    /// Recolours the random-coloured starting blocks so that none makes a match; on failure
    /// (or when the budget runs out) every block keeps its colour. True on success.
    static bool BreakPreMatch(Board& board);

private:
    static std::unique_ptr<MatchInfo> SearchFrom(const Board& board, BoardCell* origin);
};
