// The one-shot effects of the house: the dust puff of a removed piece, the sparkle of an option
// coming in, the tool that cleans a piece away, and the extra moves of the puzzle. The house's
// effects sit on the effect canvas over their point of the house and hide themselves.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/CleaningSetType.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/EffectBase.h"

namespace rt {
class Animator;
class GameObject;
class RectTransform;
}  // namespace rt

namespace Brimlet {

/// Where a house effect goes: the world point projected with the current episode's camera onto
/// the effect canvas. False, with nothing moved, when there is no canvas or house camera.
bool PlaceOverHousePoint(rt::RectTransform* rect, rt::Vec3 vecWorld);

class EffectRemoveTask : public EffectBase {
public:
    /// Seconds from the start to the hide.
    static constexpr float kShowSeconds = 1.0f;

    rt::Handle<rt::RectTransform> rectTrans;
    /// Places `rect` on `canvas` over the house's world point with the current episode's camera;
    /// false without one. The lobby registers it.
    static inline std::function<bool(rt::RectTransform& rect, rt::RectTransform& canvas, rt::Vec3 vecWorld)> placeOverHouse;

    void BrimAwake() override;
    /// Over the house's world point on the effect canvas; hides after a second.
    virtual void SetData(rt::Vec3 position);

protected:
    /// Hides after kShowSeconds on the facade; a new use drops the wait of the previous one.
    void HideLater();

private:
    static rt::Routine HideAfter(rt::Handle<EffectRemoveTask> self);

    rt::RoutineHandle _hide;
};

class EffectInstallTask : public EffectRemoveTask {
public:
    /// At a world point itself rather than over the house; hides after a second.
    void SetDataToWorld(rt::Vec3 position);
};

class EffectCleaningSet : public EffectBase {
public:
    /// The animator state of a cleaning kind; empty for a kind outside the four.
    static std::string_view StateName(CleaningSetType::E_Type eType);
    /// The length of each state of the built-in tool animator.
    static constexpr float kStateSeconds = 1.2f;

    rt::Handle<rt::RectTransform> _rectTrans;
    rt::Handle<rt::Animator> _aniCleaning;

    /// Takes the object's animator, or gives it the four tool states when it has none.
    void BrimAwake() override;
    /// Over the house's point, facing inwards from its side of the screen; hides when the
    /// tool's state has played.
    void SetData(rt::Vec3 position, CleaningSetType::E_Type eType);

private:
    rt::RoutineHandle _play;
};

/// The icon of added moves flying to the interface's moves count, with a particle where it lands.
class EffectExtraMove : public EffectBase {
public:
    enum Enum_Type { MOVE_2 = 0, MOVE_3 = 1, MOVE_5 = 2 };
    /// The wait before the flight, which lets the popup's close play first.
    static constexpr float kDelaySeconds = 1.5333333f;
    static constexpr float kFlightSeconds = 0.5f;
    /// How far below the straight line the middle of the path lies.
    static constexpr float kPathDrop = 250.0f;
    /// The length of each icon state of the built-in animator.
    static constexpr float kIconStateSeconds = 0.5f;

    rt::Handle<rt::GameObject> goIconEff, goCompleteEff;
    rt::Handle<rt::Animator> _aniIconEff;

    /// Takes its icon, animator and particle, or makes them when the object has none.
    void BrimAwake() override;
    /// From the world origin to the moves count; `onComplete` runs once, at the arrival.
    void SetData(int enumType, std::function<void()> onComplete);
    /// The icon's animator state of a kind; empty for any other kind.
    static std::string_view GetAnimName(int enumType);
    /// Where the flight ends: the moves count's place, or the origin without a puzzle interface.
    static rt::Vec3 MovesTarget();
    /// The moves count's place, registered by the puzzle's interface.
    static inline std::function<rt::Vec3()> movesTarget;
    const std::vector<rt::Vec3>& path() const { return _vecPath; }
    int kind() const { return _nKind; }

    void OnGetComplete();
    void OnParticleComplete();

private:
    int _nKind = 0;
    std::vector<rt::Vec3> _vecPath;
    std::function<void()> onComplete;
};

}  // namespace Brimlet
