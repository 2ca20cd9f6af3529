/*
 * Sends a beam from an origin to a target piece, marks the piece on arrival, and later pops it.
 * Play holds the target and starts step 0, in which UpdateMe moves the beam; Arrive switches to
 * step 1, in which the front and back markers follow the piece. Nothing here calls Pop, so the
 * owner decides when the piece goes. The target is held weakly, and UpdateMe does nothing once it
 * is gone.
 */
#include "puzzle/skills/TVLaser.h"

#include <cmath>

#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillBase.h"
#include "runtime/tween/Tweens.h"
#include "sound/GameSoundManager.h"

TVLaser::TVLaser(BlockBase* target, BlockBase* origin, bool iscarpet, rt::Vec3 originPosition)
    : _origin(WeakBlock(origin)),
      _v3Origin(originPosition),
      _target(WeakBlock(target)),
      _bIscarpet(iscarpet) {
    _skinLaser.Take("WILDTARGETLASER", false, {}, true);
    _skinFront.Take("WILDTARGETPOINT", false, {}, false);
    _skinBack.Take("WILDTARGETBACK", true, {}, false);
}

TVLaser::~TVLaser() { _hideBeam.Kill(); }

void TVLaser::Play() {
    // The hold placed on the target here is lifted in Pop, just before the piece is popped.
    if (BlockBase* target = _target.lock().get()) target->SetHoldBySkill();
    BlockBase* origin = _origin.lock().get();
    // The origin piece's current position is preferred; the position given to the constructor is
    // used only when that piece is gone.
    _v3Beam = origin ? rt::Vec3{origin->x(), origin->y(), 0} : _v3Origin;
    _skinLaser.MoveTo(_v3Beam);
    _currentStep = 0;
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_WILD_TARGETING, 0);
}

void TVLaser::UpdateMe(float delta) {
    BlockBase* target = _target.lock().get();
    if (!target) return;
    if (_currentStep == 0) {
        // The direction is worked out anew on each update, so the beam follows a moving target.
        // With the target (3, 4) away the length is 5, and a step of 1 moves the beam by (0.6,
        // 0.8). The length check avoids dividing by zero when the beam is already on the target.
        const rt::Vec3 at = _v3Beam;
        const float dx = target->x() - at.x;
        const float dy = target->y() - at.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        const float step = kSpeed * delta;
        const float nx = length > 0 ? at.x + dx / length * step : at.x;
        const float ny = length > 0 ? at.y + dy / length * step : at.y;
        const float ex = target->x() - nx;
        const float ey = target->y() - ny;
        // Arrival is tested at the next point, before the beam is moved there, so the beam stays
        // at its last position until it is hidden.
        if (std::sqrt(ex * ex + ey * ey) <= kArrival) {
            Arrive();
            return;
        }
        _v3Beam = {nx, ny, 0};
        _skinLaser.MoveTo(_v3Beam);
    } else if (_currentStep == 1) {
        _skinFront.MoveTo({target->x(), target->y(), 0});
        _skinBack.MoveTo({target->x(), target->y(), 0});
    }
}

void TVLaser::Arrive() {
    _currentStep = 1;
    // The delayed hide holds only a weak reference, so it does not keep the laser alive. This
    // needs the laser to be owned by a shared_ptr; otherwise the reference is empty and the beam
    // is not hidden.
    std::weak_ptr<TVLaser> weak = weak_from_this();
    _hideBeam = rt::Tweens::Delay(kBeamAfterArrival).OnComplete([weak] {
        if (auto self = weak.lock()) self->_skinLaser.Show(false);
    });
    BlockBase* target = _target.lock().get();
    const rt::Vec3 at = target ? rt::Vec3{target->x(), target->y(), 0} : rt::Vec3{};
    _skinFront.MoveTo(at);
    _skinBack.MoveTo(at);
    _skinFront.Show(true);
    _skinBack.Show(true);
}

void TVLaser::Pop() {
    // The shared pointer is kept for the whole method, so the piece's position can still be read
    // for the effect after the pop.
    std::shared_ptr<BlockBase> target = _target.lock();
    if (target) {
        BoardCell* cell = target->boardcell;
        // The carpet is laid before the pop, while the piece's cell is known.
        if (_bIscarpet && cell && cell->IsCarpetable()) cell->tile->SetCarpet();
        target->SetUnholdBySkill();
        target->SetPopByRainbow();
    }
    _skinFront.Show(false);
    _skinBack.Show(false);
    if (target) GameEffectManager::Instance().AddWildTargetPopEffect(target->x(), target->y());
}

void TVLaser::Destroy() {
    _hideBeam.Kill();
    _skinLaser.Release();
    _skinFront.Release();
    _skinBack.Release();
}

bool TVLaser::beamShown() const {
    // Also false when no beam visual is held.
    rt::GameObject* beam = _skinLaser.object();
    return beam && beam->activeSelf();
}
