/*
 * Lays a bar over a rectangle of cells and releases it when the last cover is gone. SetData
 * registers listeners on the used cells; each removal event leads to CheckRelease, which calls
 * Clear once HasCover finds nothing. Clear reports the collection, returns the visual and pops the
 * blocks, while the listeners stay until Destroy.
 */
#include "puzzle/pieces/GoldBar.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"
#include "runtime/Transform.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/tween/Tweens.h"

namespace {

constexpr float H = GameEngineConfig::BOARDCELL_HEIGHT;

// Any tile layer counts here, whatever its health.
bool IsCoveredCell(const BoardCell* cell) {
    return (cell->tile && cell->tile->IsLayered()) || (cell->block && cell->block->type == E_Blocktype::JACKINTHEBOX);
}

}  // namespace

// The listeners capture this, so they must be removed before the bar is gone.
GoldBar::~GoldBar() { Destroy(); }

void GoldBar::SetData(Board* board, BoardCell* pivot, int sizeX, int sizeY) {
    _board = board;
    _v2Size[0] = sizeX;
    _v2Size[1] = sizeY;
    sizestr = std::to_string(sizeX) + "X" + std::to_string(sizeY);
    _pivot = pivot;
    rotation = 0;
    isPartiallyAppered = false;
    // Rows grow upwards, so the bar runs right and down from its pivot: pivot (2, 5) with size 2
    // by 3 covers columns 2 to 3 and rows 5 to 3.
    for (int col = pivot->Col(); col < pivot->Col() + sizeX; ++col) {
        for (int row = pivot->Row(); row > pivot->Row() - sizeY; --row) {
            BoardCell* cell = board->getBoardCellByPos(col, row);
            if (!cell) continue;  // refused with the level; never off the grid
            // An unused cell gets no listener and does not count as cover, but it still points at
            // the bar.
            if (cell->isUsing) {
                _listBoardCells.push_back(cell);
                _listening.push_back({cell,
                                      cell->AddEventListner(E_BoardCellEvent::TILELAYERED_REMOVED,
                                                            [this](BoardCell* c, AbstractGameBoardObject* d) { OnCoverRemoved(c, d); }),
                                      cell->AddEventListner(E_BoardCellEvent::JACKINTHEBOX_REMOVED,
                                                            [this](BoardCell* c, AbstractGameBoardObject* d) { OnJackInTheBoxRemoved(c, d); })});
                if (!cell->tile || !cell->tile->IsLayered()) isPartiallyAppered = true;
            } else {
                isPartiallyAppered = true;
            }
            cell->goldBar = this;
            _listCoveredCells.push_back(cell);
        }
    }
    if (rt::GameObject* go = TakeSkin("HIDDEN")) {
        GameBoardDisplayManager::Instance().AddTileObject(go);
        // The pivot is the top left cell, so the visual moves to the middle of the rectangle: size
        // 2 by 3 shifts it half a cell right and one cell down.
        go->transform()->SetLocalPosition({pivot->displayX + H * 0.5f * static_cast<float>(sizeX - 1),
                                           pivot->displayY - H * 0.5f * static_cast<float>(sizeY - 1), -300});
        _skeletonSkin = go->GetComponent<rt::SkeletonAnimation>();
        rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
        if (skeleton && skeleton->FindAnimation("HIDDENIDLE_" + sizestr)) skeleton->SetAnimation(0, "HIDDENIDLE_" + sizestr, false);
    }
    isSingleSize = sizeX == 1 && sizeY == 1;
}

bool GoldBar::IsCovered() const {
    int health = 0;
    // Unlike HasCover, this tolerates thin layers: on four cells, four layers of health 1 give 4,
    // which is not above 4, so the bar counts as uncovered; one more health covers it.
    for (const BoardCell* cell : _listBoardCells)
        if (cell->tile && cell->tile->layered()) health += cell->tile->layered()->health;
    return health > static_cast<int>(_listBoardCells.size());
}

void GoldBar::OnCoverRemoved(BoardCell*, AbstractGameBoardObject*) { CheckRelease(); }

void GoldBar::OnJackInTheBoxRemoved(BoardCell*, AbstractGameBoardObject*) { CheckRelease(); }

bool GoldBar::HasCover() const {
    for (const BoardCell* cell : _listBoardCells)
        if (IsCoveredCell(cell)) return true;
    return false;
}

void GoldBar::CheckRelease() {
    if (_bReleased) return;
    if (HasCover()) {
        isPartiallyAppered = true;
        return;
    }
    Clear();
}

void GoldBar::Clear() {
    // Set before anything else, so an event raised by the steps below that leads back to
    // CheckRelease ends there.
    _bReleased = true;
    // The throw to the goal icon starts from the visual, so the visual goes back after it.
    if (_pivot) _pivot->DispatchEvent(E_BoardCellEvent::MISSION_COLLECTED, this);
    StopShake();
    ReleaseSkin();
    for (BoardCell* cell : _listBoardCells)
        if (cell->IsPoppable()) cell->block->SetPopByETC();
    // A cell that meanwhile points at another bar keeps that pointer.
    for (BoardCell* cell : _listCoveredCells)
        if (cell->goldBar == this) cell->goldBar = nullptr;
}

void GoldBar::PlayShake() {
    rt::GameObject* go = _goSkin.Get();
    if (!go) return;
    // A running shake is ended first, or two pairs of tweens would work on the same scale.
    StopShake();
    _shakeUp = rt::Tweens::Scale(go->transform(), 1.3f, 0.5f).SetEase(rt::Ease::OutBounce);
    // The delay equals the length of the first tween, so shrinking starts when growing ends, one
    // second in all.
    _shakeBack = rt::Tweens::Scale(go->transform(), 1.0f, 0.5f).SetEase(rt::Ease::OutBack).SetDelay(0.5f);
}

void GoldBar::StopShake() {
    _shakeUp.Kill();
    _shakeBack.Kill();
}

void GoldBar::Destroy() {
    // The tweens act on the visual's transform and must end before the visual is given back.
    StopShake();
    ReleaseSkin();
    for (const Listening& l : _listening) {
        l.cell->RemoveEventListener(E_BoardCellEvent::TILELAYERED_REMOVED, l.cover);
        l.cell->RemoveEventListener(E_BoardCellEvent::JACKINTHEBOX_REMOVED, l.jack);
    }
    _listening.clear();
    for (BoardCell* cell : _listCoveredCells)
        if (cell->goldBar == this) cell->goldBar = nullptr;
    _listCoveredCells.clear();
    _listBoardCells.clear();
    _pivot = nullptr;
    _board = nullptr;
}
