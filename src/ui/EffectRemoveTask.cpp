#include "ui/EffectRemoveTask.h"

#include <utility>

#include "runtime/Transform.h"

namespace Brimlet {

void EffectRemoveTask::SetData(rt::Vec3 position) {
    SetPosition(position);
    PopHere(kPopSeconds);
}

void EffectInstallTask::SetDataToWorld(rt::Vec3 position) { EffectRemoveTask::SetData(position); }

void EffectCleaningSet::SetData(rt::Vec3 position, int nKind) {
    _nKind = nKind;
    SetPosition(position);
    PopHere(EffectRemoveTask::kPopSeconds);
}

void EffectExtraMove::SetData(int nKind, std::function<void()> onComplete) {
    _nKind = nKind;
    FlyTo(cachedTransform()->position(), kSeconds, std::move(onComplete));
}

}  // namespace Brimlet
