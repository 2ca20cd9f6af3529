/*
 * Flies a visual to a piece and swaps that piece for a new one. Ignite counts the target and
 * starts the tweens, and the end of the flight calls Land, which replaces the target before
 * setting isDone, so a caller waiting on isDone can already read newblock.
 */
#include "puzzle/skills/ColorBombProjectile.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameBoardObjectParameter.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/BringdownBlock.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/skills/GameEffectManager.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"

ColorBombProjectile::~ColorBombProjectile() = default;

void ColorBombProjectile::SetSkill(rt::Vec2 origin_, BlockBase* target_, E_Blocktype combinedtype_, int color_) {
    _origin = origin_;
    _target = WeakBlock(target_);
    _combinedtype = combinedtype_;
    _intColor = color_;
}

void ColorBombProjectile::Ignite() {
    isIgnited = true;
    std::shared_ptr<BlockBase> target = _target.lock();
    if (target) ++target->countTargeted;
    _effect.Take("BRINGDOWN", false, {_origin.x, _origin.y, 0}, true);
    _effect.PlayLoop("BRINGDOWN" + BringdownBlock::ColorSuffix(_intColor) + "GOAL2");
    // The destination is fixed at launch; without a target the visual stays at its origin for the
    // flight.
    const float tx = target ? target->x() : _origin.x;
    const float ty = target ? target->y() : _origin.y;
    auto land = Guarded<ColorBombProjectile>([](ColorBombProjectile& self) { self.Land(); });
    if (rt::GameObject* go = _effect.object()) {
        // Only the x tween carries the landing, as both last equally long and Land must run once.
        _tweenX = rt::Tweens::LocalMoveX(go->transform(), tx, kFlight).SetEase(rt::Ease::OutCirc).OnComplete(land);
        _tweenY = rt::Tweens::LocalMoveY(go->transform(), ty, kFlight).SetEase(rt::Ease::OutCirc);
    } else {
        // Without its visual the flight still takes its time.
        _tweenX = rt::Tweens::Delay(kFlight).OnComplete(land);
    }
}

void ColorBombProjectile::Land() {
    if (_bDestroyed) return;
    _effect.Release();
    ReplaceTarget();
    isDone = true;
}

void ColorBombProjectile::ReplaceTarget() {
    std::shared_ptr<BlockBase> target = _target.lock();
    if (!target) return;
    --target->countTargeted;
    BoardCell* cell = target->boardcell;
    // A target that has left the board is only uncounted, not replaced.
    if (!cell) return;
    // The layer must come off before the old piece is disposed of, so it can pass to the new one.
    BlockLayeredBase* layer = target->ReleaseBlockLayered();
    const float x = target->x(), y = target->y();
    cell->DetachBlock();
    target->DetachFromBoardCell();
    target->SetReadyToDispose();
    GameBoardObjectParameter param;
    param.C = _intColor;
    BlockBase* made = GameBoardManager::Instance().AllocBlock(_combinedtype, &param);
    if (made) {
        made->AssignBoardCell(cell);
        cell->AttachBlock(made);
        // Taking the old piece's exact position avoids a visible jump if it was off its cell's
        // centre.
        made->x(x);
        made->y(y);
        _newblock = WeakBlock(made);
        if (layer) made->AttachBlockLayered(layer);
    } else if (layer) {
        // With no new piece to carry it, the layer is ended and the cell stays empty.
        layer->SetSoftTerminate();
    }
    GameEffectManager::Instance().AddColorBombPopEffect(x, y);
}

void ColorBombProjectile::Destroy() {
    // Set before the tweens are killed, so a Land call from then on returns at once.
    _bDestroyed = true;
    _tweenX.Kill();
    _tweenY.Kill();
    _effect.Release();
}
