// The one-shot effects of the house: a task removed or installed, a set cleaned, and the extra
// moves of the puzzle. Their own looks and timings come with the task effects and the puzzle
// scene; here each pops in at its place and hides.
#pragma once

#include <functional>

#include "ui/EffectBase.h"

namespace Brimlet {

class EffectRemoveTask : public EffectBase {
public:
    static constexpr float kPopSeconds = 0.4f;
    virtual void SetData(rt::Vec3 position);
};

class EffectInstallTask : public EffectRemoveTask {
public:
    /// At a position of the house's world rather than of the interface.
    void SetDataToWorld(rt::Vec3 position);
};

class EffectCleaningSet : public EffectBase {
public:
    /// `nKind` is the cleaning set's kind.
    void SetData(rt::Vec3 position, int nKind);
    int kind() const { return _nKind; }

private:
    int _nKind = 0;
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
