// One beam of a rainbow popped by itself: it travels from the rainbow to one target piece,
// holds the piece, marks it with a target point that rides along with it, and pops it when the
// rainbow's skill finishes.
#pragma once

#include <memory>

#include "puzzle/skills/SkillVisual.h"
#include "runtime/tween/Tween.h"

class BlockBase;

class TVLaser : public std::enable_shared_from_this<TVLaser> {
public:
    /// Board units per second of the beam, and how near it must come to arrive.
    static constexpr float kSpeed = 650;
    static constexpr float kArrival = 10;
    /// Seconds the beam stays shown after its arrival.
    static constexpr float kBeamAfterArrival = 0.4f;

    /// Takes the beam, shown, and the two target points, hidden. The beam starts from `origin`,
    /// or from `originPosition` once the origin piece is gone.
    TVLaser(BlockBase* target, BlockBase* origin, bool iscarpet, rt::Vec3 originPosition = {});
    ~TVLaser();
    TVLaser(const TVLaser&) = delete;
    TVLaser& operator=(const TVLaser&) = delete;

    /// Holds the target and starts the beam at the origin.
    void Play();
    /// Travel towards the target's current place, then follow it.
    void UpdateMe(float delta);
    /// Carpet where the flag and the cell allow, the hold released, the rainbow pop.
    void Pop();
    /// Gives the visuals back.
    void Destroy();

    int step() const { return _currentStep; }
    BlockBase* target() const { return _target.lock().get(); }
    rt::Vec3 beamPosition() const { return _v3Beam; }
    bool beamShown() const;

private:
    void Arrive();

    std::weak_ptr<BlockBase> _origin;
    rt::Vec3 _v3Origin;
    rt::Vec3 _v3Beam;
    std::weak_ptr<BlockBase> _target;
    SkillVisual _skinLaser;
    SkillVisual _skinFront;
    SkillVisual _skinBack;
    int _currentStep = -1;
    bool _bIscarpet = false;
    rt::TweenHandle _hideBeam;
};
