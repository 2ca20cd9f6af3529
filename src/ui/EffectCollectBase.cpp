#include "ui/EffectCollectBase.h"

#include <utility>

namespace Brimlet {

void EffectCollectBase::SetData(rt::Vec3 start, rt::Vec3 target, int nQuantity, std::function<void()> onComplete) {
    _nQuantity = nQuantity;
    EffectStartTask::SetData(start, target, std::move(onComplete));
}

void EffectHeartCollect::SetDataFinite(rt::Vec3 start, rt::Vec3 target, int nSeconds, std::function<void()> onComplete) {
    _nSeconds = nSeconds;
    EffectCollectBase::SetData(start, target, 0, std::move(onComplete));
}

void EffectBoosterFiniteCollect::SetData(int nKind, rt::Vec3 start, rt::Vec3 target, int nQuantity,
                                         std::function<void()> onComplete) {
    _nKind = nKind;
    EffectCollectBase::SetData(start, target, nQuantity, std::move(onComplete));
}

}  // namespace Brimlet
