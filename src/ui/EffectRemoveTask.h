// The one-shot effects of the house: the dust puff of a removed piece, the sparkle of an option
// coming in, the tool that cleans a piece away, and the extra moves of the puzzle. The house's
// effects sit on the effect canvas over their point of the house and hide themselves.
#pragma once

#include <functional>
#include <string_view>

#include "episode/CleaningSetType.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/EffectBase.h"

namespace rt {
class Animator;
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

class EffectExtraMove : public EffectBase {
public:
    static constexpr float kSeconds = 0.6f;
    /// `nKind` is the kind of extra moves; `onComplete` runs once at the end.
    void SetData(int nKind, std::function<void()> onComplete);
    int kind() const { return _nKind; }

private:
    int _nKind = 0;
};

}  // namespace Brimlet
