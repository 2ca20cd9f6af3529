/*
 * Walks the drop routes breadth first, starting from the generator cells that Ignite collects.
 * UpdateMe calls Tick at a fixed interval, and each Tick shows arrows for the two waiting lists,
 * then refills them from the routes of the cells just shown. _intCurrentDepth goes up after each
 * Tick and limits which linear targets may appear. When both lists are empty, one last pause runs
 * before the skill is done.
 */
#include "puzzle/skills/SkillShowGravity.h"

#include <algorithm>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "sound/GameSoundManager.h"

const char* SkillShowGravity::ArrowAnimation(const std::string& dropDirection) {
    // East shows the left-named arrow and west the right-named one, as the visuals are drawn.
    if (dropDirection == "N") return "GRAVITY_UP";
    if (dropDirection == "E") return "GRAVITY_LEFT";
    if (dropDirection == "W") return "GRAVITY_RIGHT";
    return "GRAVITY_DOWN";
}

void SkillShowGravity::Ignite() {
    isIgnited = true;
    // Without reverse gravity the skill ends here, before a cell is collected or a sound played.
    if (!_board || !_board->isReverseGravity) {
        isDone = true;
        return;
    }
    for (int row = 0; row < _board->rowCount; ++row)
        for (int col = 0; col < _board->colCount; ++col) {
            BoardCell* cell = _board->getBoardCellByPos(col, row);
            if (cell && cell->isGenerator) _listNextLinearTarget.push_back(cell);
        }
    _fTimer = kTick;
    GameSoundManager::Instance().PlaySFX(E_SoundType::SHOW_GRAVITY, 0);
}

void SkillShowGravity::UpdateMe(float delta_) {
    _fTimer -= delta_;
    if (_fTimer > 0) return;
    // The timer is reset before Tick because Tick may replace it with the one-second closing
    // pause; the other order would cut that pause to one tick.
    _fTimer = kTick;
    Tick();
    ++_intCurrentDepth;
}

bool SkillShowGravity::AlreadyShown(const BoardCell* cell) const {
    return std::find(_listAlreadyShown.begin(), _listAlreadyShown.end(), cell) != _listAlreadyShown.end();
}

void SkillShowGravity::Tick() {
    if (_fShowingDone) {
        isDone = true;
        return;
    }
    // Reached once no shown cell leads any further. The next Tick sees _fShowingDone and ends the
    // skill.
    if (_listNextLinearTarget.empty() && _listNextDiagnalTarget.empty()) {
        _fTimer = 1;
        _fShowingDone = true;
        return;
    }
    std::vector<BoardCell*> shown;
    // ShowArrow records a cell at once, so a cell listed twice, as when two routes meet in it,
    // gets one arrow.
    for (BoardCell* cell : _listNextLinearTarget) {
        // A cell not yet deep enough is dropped; the path that reaches it at its depth brings it back.
        if (AlreadyShown(cell) || cell->dropToRouteVertices.maxtopdepthfromgenerator > _intCurrentDepth) continue;
        ShowArrow(cell);
        shown.push_back(cell);
    }
    for (BoardCell* cell : _listNextDiagnalTarget) {
        // A cell that can be filled linearly is left to the linear list, so a diagonal route does
        // not show it early.
        if (AlreadyShown(cell) || cell->dropToRouteVertices.isblockpopulatablelinearly) continue;
        ShowArrow(cell);
        shown.push_back(cell);
    }
    _listNextLinearTarget.clear();
    _listNextDiagnalTarget.clear();
    // Only cells shown in this Tick pass the wave on; a skipped cell adds no followers.
    for (BoardCell* cell : shown) {
        const BoardCellRouteVertices& route = cell->dropToRouteVertices;
        if (route.topPrioirtyRouteVertex) _listNextLinearTarget.push_back(route.topPrioirtyRouteVertex);
        _listNextDiagnalTarget.insert(_listNextDiagnalTarget.end(), route.secondaryPriorityRouteVertices.begin(),
                                      route.secondaryPriorityRouteVertices.end());
    }
}

void SkillShowGravity::ShowArrow(BoardCell* cell) {
    _listAlreadyShown.push_back(cell);
    auto arrow = std::make_unique<SkillVisual>();
    arrow->Take("GRAVITY", false, {cell->displayX, cell->displayY, 0}, true);
    if (arrow->object()) arrow->PlayOnce(ArrowAnimation(cell->dropDirection), {});
    _listEffect.push_back(std::move(arrow));
    if (cell->block && cell->block->IsDroppable()) {
        // The push goes against the fall: a drop vector of (1, 0) gives (-1, 0).
        const rt::Vec2 against{static_cast<float>(-cell->v2DropDirectionVector.x), static_cast<float>(-cell->v2DropDirectionVector.y)};
        cell->block->SetKnockBack(against, 400);
    }
}

void SkillShowGravity::Destroy() {
    _listEffect.clear();
    _listAlreadyShown.clear();
}
