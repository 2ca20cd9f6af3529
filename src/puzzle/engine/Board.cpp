/*
 * Turns a level's text into a grid of cells with drop routes, then settles the grid step by step
 * during play. Init parses and places the cells, links neighbours and routes, and makes the belts,
 * generators and gold bars; Destroy undoes this but keeps the cell objects for the next Init.
 * UpdateMe drains three queues in order: swapped and dropped cells are tested for matches, then
 * empty cells are filled from generators or routes. The On... methods take the pieces' reports and
 * pass them to GameState, the neighbours or the skill manager.
 */
#include "puzzle/engine/Board.h"

#include <algorithm>
#include <cmath>

#include "foundation/Debug.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelRecordValidator.h"
#include "puzzle/engine/LevelText.h"
#include "puzzle/engine/MatchUtil.h"
#include "puzzle/pieces/BeltSystem.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/GeneratorSystem.h"
#include "puzzle/pieces/GoldBarMission.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"
#include "puzzle/skills/GameSkillManager.h"
#include "runtime/Transform.h"

namespace {

constexpr float W = GameEngineConfig::BOARDCELL_WIDTH;
constexpr float H = GameEngineConfig::BOARDCELL_HEIGHT;

bool IsNormalBlockCell(const BoardCell* cell) { return cell->block && cell->block->type == E_Blocktype::NORMAL; }

}  // namespace

Board::Board() {
    // Cells are stored row by row, so column 3 of row 2 sits at 3 + 2 * colCount;
    // getBoardCellByPos relies on this order.
    for (int row = 0; row < rowCount; ++row)
        for (int col = 0; col < colCount; ++col) _listBoardCells.push_back(std::make_unique<BoardCell>(this, col, row));
    for (int col = 0; col < colCount; ++col)
        for (int j = 0; j < rowCount; ++j) _listColCells[col][j] = GameEngineConfig::MAX_BOARD_COLUMN * j + col;
    for (int row = 0; row < rowCount; ++row)
        for (int j = 0; j < colCount; ++j) _listRowCells[row][j] = GameEngineConfig::MAX_BOARD_COLUMN * row + j;
}

Board::~Board() = default;

void Board::SetContainers(rt::Transform* boardContainer, rt::Transform* touchLayer) {
    _boardContainer = boardContainer;
    _touchLayer = touchLayer;
}

rt::Transform* Board::touchLayer() const { return _touchLayer.Get(); }

BoardCell* Board::getBoardCellByPos(int col, int row) const {
    if (col < 0 || row < 0 || col >= colCount || row >= rowCount) return nullptr;
    return _listBoardCells[static_cast<std::size_t>(col + row * colCount)].get();
}

BoardCell* Board::getBoardCellByPixel(float x, float y) const {
    // The board's centre is the origin, so x = -W * colCount / 2 is the left edge of column 0.
    // Floor is needed because a plain cast would turn -0.5 into 0 and take a point just left of
    // the board for column 0.
    const float col = std::floor((W * static_cast<float>(colCount) / 2 + x) / W);
    const float row = std::floor((H * static_cast<float>(rowCount) / 2 + y) / H);
    if (col < 0 || row < 0 || col >= static_cast<float>(colCount) || row >= static_cast<float>(rowCount)) return nullptr;
    return getBoardCellByPos(static_cast<int>(col), static_cast<int>(row));
}

void Board::Init() {
    const std::string& raw = _leveldata.board_rawdata;
    if (std::string reason = LevelRecordValidator::ValidateBoardString(raw); !reason.empty()) {
        Brimlet::Debug::LogError("Board: level " + std::to_string(_leveldata.gid) + " has a broken board (" + reason +
                                 "); the board stays empty");
        for (const auto& cell : _listBoardCells) cell->isUsing = false;
        return;
    }
    const std::vector<std::string_view> parts = LevelText::Split(raw, '^');
    const std::vector<std::string_view> entries = LevelText::Split(parts.front(), '-');

    // 1. Cells, column by column, each from the top row down.
    isReverseGravity = false;
    int mincol = 99, maxcol = 0, minrow = 99, maxrow = 0;
    std::size_t k = 0;
    for (int col = 0; col < colCount; ++col) {
        for (int row = rowCount - 1; row >= 0; --row) {
            BoardCell* cell = getBoardCellByPos(col, row);
            // The text runs down the columns while the storage runs along the rows: entry 0 is the
            // top of column 0 and entry rowCount the top of column 1. An unused cell takes up an
            // entry too, so k advances before the isUsing test.
            cell->Init(entries[k++]);
            if (!cell->isUsing) continue;
            mincol = std::min(mincol, col), maxcol = std::max(maxcol, col);
            minrow = std::min(minrow, row), maxrow = std::max(maxrow, row);
            if (cell->dropDirection != "S") isReverseGravity = true;
        }
    }
    // A second pass, so that all cells have been through Init before a piece gets its additional
    // data or a pipe its joint.
    for (int col = 0; col < colCount; ++col) {
        for (int row = rowCount - 1; row >= 0; --row) {
            BoardCell* cell = getBoardCellByPos(col, row);
            if (cell->block) cell->block->SetAdditionalData();
            if (auto* pipe = dynamic_cast<PipeTile*>(cell->tile)) pipe->SetJoint();
        }
    }
    // 2. Placement; 3. starting colours and preset drops.
    Place(mincol, maxcol, minrow, maxrow);
    BoardUtil::BreakPreMatch(*this);
    InitPresetData(parts.size() == 2 ? std::string(parts[1]) : std::string());
    // 4. Neighbours.
    for (const auto& cell : _listBoardCells) {
        // Unused cells get no neighbours and are not listed as one, so code that walks these lists
        // need not test isUsing.
        if (!cell->isUsing) continue;
        const int c = cell->Col(), r = cell->Row();
        for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            if (BoardCell* n = getBoardCellByPos(c + dc, r + dr); n && n->isUsing) cell->listNearBoardCell.push_back(n);
        for (auto [dc, dr] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            if (BoardCell* n = getBoardCellByPos(c + dc, r + dr); n && n->isUsing) cell->listDiagnalBoardCell.push_back(n);
    }
    // 5. Events; 6. drop routes.
    for (const auto& cell : _listBoardCells)
        _missionTokens.push_back(cell->AddEventListner(E_BoardCellEvent::MISSION_COLLECTED,
                                                       [this](BoardCell* c, AbstractGameBoardObject* d) { OnMissionCollected(c, d); }));
    initDroppingGrid();
    // 7, 8. Belts, generators and gold bars.
    InitSystems();
    // 9. Outlines; 10. generator chains.
    for (const auto& cell : _listBoardCells) cell->DrawOutlines();
    // Follows the routes that initDroppingGrid made, so it must come after it.
    InitDropGridDepth();
    // A bar with nothing over it from the start hears no removal event, so it is tested once
    // here; else its level could never be won.
    if (_missionGoldBar) _missionGoldBar->CheckRelease();
}

void Board::InitSystems() {
    // The value of the last item of a key, split into its parts.
    const auto valuesOf = [](const std::string& text, char key) {
        // A later item with the same key replaces an earlier one: for key B, "B=1-2^G=5^B=3-4"
        // gives 3 and 4. The views point into the level's text, so they hold only while that text
        // is unchanged.
        std::vector<std::string_view> values;
        bool found = false;
        for (std::string_view item : LevelText::Split(text, '^')) {
            const std::vector<std::string_view> kv = LevelText::Split(item, '=');
            if (kv.size() != 2 || kv[0].size() != 1 || kv[0][0] != key) continue;
            values = LevelText::Split(kv[1], '-');
            found = true;
        }
        return found ? values : std::vector<std::string_view>{};
    };
    const std::string& system = _leveldata.system_rawdata;
    // Belts and generators share one string and one test, so a fault in either leaves out both;
    // the gold bars below are tested on their own.
    if (std::string reason = LevelRecordValidator::ValidateSystemString(system); !reason.empty()) {
        Brimlet::Debug::LogError("Board: level " + std::to_string(_leveldata.gid) + " has broken belts or generators (" +
                                 reason + "); they are left out");
    } else if (!system.empty()) {
        if (auto belts = valuesOf(system, 'B'); !belts.empty()) {
            _sysBelt = std::make_unique<BeltSystem>();
            _sysBelt->SetData(this, belts);
        }
        if (auto generators = valuesOf(system, 'G'); !generators.empty()) {
            _sysGenerator = std::make_unique<GeneratorSystem>();
            _sysGenerator->SetData(this, generators);
        }
    }
    const std::string& mission = _leveldata.mission_rawdata;
    if (std::string reason = LevelRecordValidator::ValidateMissionString(mission); !reason.empty()) {
        Brimlet::Debug::LogError("Board: level " + std::to_string(_leveldata.gid) + " has broken gold bars (" + reason +
                                 "); they are left out");
    } else if (auto groups = valuesOf(mission, 'C'); !groups.empty()) {
        _missionGoldBar = std::make_unique<GoldBarMission>();
        _missionGoldBar->SetData(this, groups);
    }
}

void Board::Place(int mincol, int maxcol, int minrow, int maxrow) {
    GameState* state = GameState::Instance();
    state->maxcol = maxcol, state->mincol = mincol, state->maxrow = maxrow, state->minrow = minrow;
    // Shifts the board so that the used cells are centred. With nine columns and columns 2 to 4 in
    // use, the shift is (9 - 1 - 2 - 4) / 2 = 1 cell to the right, which brings column 3 to the
    // middle; a fully used width gives 0.
    const float offsetX = W * static_cast<float>(colCount - 1 - mincol - maxcol) / 2;
    const float offsetY = H * static_cast<float>(rowCount - 1 - minrow - maxrow) / 2;
    BOARD_POSITION_OFFSET_X = offsetX;
    BOARD_POSITION_OFFSET_Y = offsetY;
    rt::Transform* container = _boardContainer.Get();
    if (!container) return;
    container->SetLocalPosition({offsetX + GAMEBOARD_POSITION_OFFSET_X,
                                 offsetY + GAMEBOARD_POSITION_OFFSET_Y, 0});
    if (rt::Transform* parent = container->parent())
        parent->SetLocalScale({GameEngineConfig::TEST_SCALE, GameEngineConfig::TEST_SCALE, 1});
}

// "2:5-7,4:1" hands 5 and 7 to the topmost used generator of column 2, and 1 to that of column 4.
// Items without a ':' or with a column that is no number or off the board are passed over.
void Board::InitPresetData(const std::string& presetPart) {
    if (presetPart.empty()) return;
    for (std::string_view item : LevelText::Split(presetPart, ',')) {
        const std::vector<std::string_view> pieces = LevelText::Split(item, ':');
        if (pieces.size() < 2) continue;
        const std::optional<int> col = LevelText::ParseInt(pieces[0]);
        if (!col || *col < 0 || *col >= colCount) continue;
        for (int row = rowCount - 1; row >= 0; --row) {
            BoardCell* cell = getBoardCellByPos(*col, row);
            if (cell->isUsing && cell->isGenerator) {
                cell->InitPresetData(LevelText::Split(pieces[1], '-'));
                break;
            }
        }
    }
}

// The systems were given this board, so they go first, while its cells are still whole; the cells'
// own Destroy comes near the end.
void Board::Destroy() {
    if (_missionGoldBar) _missionGoldBar->Destroy();
    _missionGoldBar.reset();
    if (_sysBelt) _sysBelt->Destroy();
    _sysBelt.reset();
    if (_sysGenerator) _sysGenerator->Destroy();
    _sysGenerator.reset();
    for (const auto& cell : _listBoardCells) cell->ClearDroppingGrid();
    // Init added one listener per cell in list order, so token i belongs to cell i. After a broken
    // board there are no tokens and nothing is removed.
    for (std::size_t i = 0; i < _missionTokens.size() && i < _listBoardCells.size(); ++i)
        _listBoardCells[i]->RemoveEventListener(E_BoardCellEvent::MISSION_COLLECTED, _missionTokens[i]);
    _missionTokens.clear();
    for (const auto& cell : _listBoardCells) {
        cell->listNearBoardCell.clear();
        cell->listDiagnalBoardCell.clear();
    }
    if (rt::Transform* container = _boardContainer.Get())
        if (rt::Transform* parent = container->parent()) parent->SetLocalScale({1, 1, 1});
    for (int col = 0; col < colCount; ++col)
        for (int row = rowCount - 1; row >= 0; --row) getBoardCellByPos(col, row)->Destroy();
    // The queues hold plain pointers to cells that are used again, so they are cleared last; a
    // cell queued during the teardown would else be handled on the next board.
    _listSwapComplete.clear();
    _listDropComplete.clear();
    _listEmpty.clear();
}

void Board::UpdateMe(float delta) {
    GameState* state = GameState::Instance();
    // A freeze holds up all three queues, and the step that uses it up is skipped too: a freeze of
    // 0.05 with a delta of 0.02 skips three steps.
    if (state->IsBoardFreeze > 0) {
        state->IsBoardFreeze -= delta;
        return;
    }
    // Each drain handles the cells queued when it began; cells queued meanwhile wait a step.
    std::stable_sort(_listSwapComplete.begin(), _listSwapComplete.end(),
                     [](const BoardCell* a, const BoardCell* b) { return IsNormalBlockCell(a) && !IsNormalBlockCell(b); });
    const std::size_t swaps = _listSwapComplete.size();
    for (std::size_t i = 0; i < swaps; ++i) {
        BoardCell* cell = _listSwapComplete[i];
        // A swapped special piece that a double click could set off is popped as the user's act;
        // no match is looked for.
        if (auto* special = dynamic_cast<SpecialBlockBase*>(cell->block); special && special->IsActivatableByDoubleClick())
            special->SetPopByUser();
        else
            MatchUtil::HandleMatch(BoardUtil::FindMatch(*this, cell).get(), true);
    }
    // Only the handled cells at the front go; those queued during the loop lie behind them and
    // stay for the next step.
    _listSwapComplete.erase(_listSwapComplete.begin(), _listSwapComplete.begin() + static_cast<std::ptrdiff_t>(swaps));

    const std::size_t drops = _listDropComplete.size();
    for (std::size_t i = 0; i < drops; ++i) MatchUtil::HandleMatch(BoardUtil::FindMatch(*this, _listDropComplete[i]).get(), false);
    _listDropComplete.erase(_listDropComplete.begin(), _listDropComplete.begin() + static_cast<std::ptrdiff_t>(drops));

    // Counted after both match drains, so a cell that they queued as empty is handled in this same
    // step.
    const std::size_t empties = _listEmpty.size();
    for (std::size_t i = 0; i < empties; ++i) handleEmpty(_listEmpty[i]);
    _listEmpty.erase(_listEmpty.begin(), _listEmpty.begin() + static_cast<std::ptrdiff_t>(empties));
}

void Board::SetTouchEnabled(bool enabled) {
    for (const auto& cell : _listBoardCells) cell->SetTouchEnabled(enabled);
}

void Board::UpdateGoldbar(float delta) {
    if (_missionGoldBar) _missionGoldBar->UpdateMe(delta);
}

void Board::handleEmpty(BoardCell* cell) {
    // The cell may have been filled between being queued and this step.
    if (cell->block) return;
    if (cell->isGenerator) {
        ++_refills;
        cell->setNewBlock();
        return;
    }
    // The block on the top-priority route is asked first and so has first claim on the gap; those
    // on the secondary routes are asked after it.
    if (BoardCell* source = BoardUtil::FindDropFromTopPriority(cell->dropFromRouteVertices); source && source->block)
        source->block->CheckDrop();
    for (BoardCell* source : cell->dropFromRouteVertices.secondaryPriorityRouteVertices)
        if (source->block) source->block->CheckDrop();
}

void Board::CheckPreDrop() {
    for (int row = rowCount - 1; row >= 0; --row)
        for (int col = 0; col < colCount; ++col)
            if (BlockBase* block = getBoardCellByPos(col, row)->block; block && block->IsDroppableState()) block->CheckDrop();
}

void Board::initDroppingGrid() {
    for (const auto& cell : _listBoardCells) constructDroppingGrid(cell.get());
}

void Board::constructDroppingGrid(BoardCell* cell) {
    if (cell->dropgridflag) return;
    // Set before the targets are visited, so the recursion ends even where routes run in a circle,
    // and each link is added once.
    cell->dropgridflag = true;
    if (!cell->isUsing) return;
    const int c = cell->Col(), r = cell->Row();
    // Rows grow upwards, so a cell at column 3, row 5 that drops south gets (2, 4), (4, 4) and
    // then (3, 4): the two diagonals before the straight one.
    std::array<std::pair<int, int>, 3> targets;
    const std::string& d = cell->dropDirection;
    if (d == "S")
        targets = {{{c - 1, r - 1}, {c + 1, r - 1}, {c, r - 1}}};
    else if (d == "N")
        targets = {{{c - 1, r + 1}, {c + 1, r + 1}, {c, r + 1}}};
    else if (d == "E")
        targets = {{{c + 1, r + 1}, {c + 1, r - 1}, {c + 1, r}}};
    else if (d == "W")
        targets = {{{c - 1, r + 1}, {c - 1, r - 1}, {c - 1, r}}};
    else {
        // The cell keeps its flag but gets no outgoing routes; others may still drop into it.
        Brimlet::Debug::Log("알수없는 방향");
        return;
    }
    for (auto [tc, tr] : targets) {
        BoardCell* target = getBoardCellByPos(tc, tr);
        if (!target || !target->isUsing) continue;
        // A target that differs in both column and row is a diagonal, hence secondary; from (3,
        // 5), the target (3, 4) shares the column and is not.
        const bool secondary = tc != c && tr != r;
        // Each link is stored at both ends: handleEmpty reads the incoming side,
        // ConstructDropGridDepth the outgoing one.
        cell->dropToRouteVertices.addVertex(target, secondary);
        target->dropFromRouteVertices.addVertex(cell, secondary);
        if (!target->dropgridflag) constructDroppingGrid(target);
    }
}

void Board::InitDropGridDepth() {
    for (const auto& cell : _listBoardCells)
        if (cell->isUsing && cell->isGenerator) ConstructDropGridDepth(cell.get(), 0);
}

void Board::ConstructDropGridDepth(BoardCell* cell, int depth) {
    // Numbers the cells along the top-priority route, the generator 0, the next cell 1 and so on,
    // until a cell has no such route. The guard ends the walk where routes run in a circle.
    for (int guard = 0; cell && guard < 108; ++guard, ++depth) {
        cell->dropToRouteVertices.SetTopPriorityDepthFromGenerator(depth);
        cell = cell->dropToRouteVertices.topPrioirtyRouteVertex;
    }
}

// ---- reports of the pieces ------------------------------------------------------------------

void Board::OnPop(BoardCell* cell, BlockBase* block) {
    if (!cell || !block) return;
    GameState::Instance()->CollectBlock(block->type, block->color, block->IsCollectEffectNeeded(), block->GetWorldPosition(),
                                        block->health);
    if (block->IsPopAffactTile() && cell->tile) cell->tile->SetPop();
    // A bubble that pops with health left does not set the flag; one at 0 or below does.
    if (block->type == E_Blocktype::BUBBLE && block->health <= 0) isBubblePopped = true;
    if (block->type == E_Blocktype::JACKINTHEBOX) GameState::Instance()->jackintheboxRemain -= 1;
}

// Reaches the side neighbours only, not the diagonal ones.
void Board::OnAffectNear(BoardCell* cell) {
    for (BoardCell* near : cell->listNearBoardCell)
        if (near->block) near->block->SetAffectedByNear();
}

void Board::OnPoppedBySkill(BoardCell* cell) {
    for (BoardCell* near : cell->listNearBoardCell)
        if (near->block) near->block->SetAffectedByPoppedBySkill();
}

void Board::OnSpecialPop(BoardCell* cell, BlockBase* block) {
    GameSkillManager::Instance().AddSpecialPopSkill(this, cell, block);
}

void Board::OnBlockLayeredRemoved(BoardCell* cell, BlockLayeredBase* layer) {
    if (!layer) return;
    // A null cell is allowed and gives the zero position, so the layer is still reported.
    GameState::Instance()->CollectBlockLayered(layer->type, layer->color, layer->_property->IsCollectEffect,
                                               cell ? cell->GetWorldPosition() : rt::Vec3{});
}

// Worn-away grass counts for no target: the level validator refuses a level that asks for it.
void Board::OnTileLayeredRemoved(BoardCell*, TileLayeredBase*) {}

void Board::OnMissionCollected(BoardCell*, AbstractGameBoardObject* data) {
    auto* bar = dynamic_cast<GoldBar*>(data);
    // Anything but a gold bar is ignored; a null data pointer fails the cast too and ends here.
    if (!bar) return;
    GameState::Instance()->CollectMission(bar->type, bar->color, bar->GetWorldPosition(), bar->GetSize());
}
