#include "ui/EffectCollectBase.h"

#include <utility>

#include "shop/GoodsIcon.h"
#include "userdata/UserData.h"

namespace Brimlet {

void EffectCollectBase::SetData(rt::Vec3 start, rt::Vec3 target, int nQuantity, std::function<void()> onComplete) {
    _nQuantity = nQuantity;
    EffectStartTask::SetData(start, target, std::move(onComplete));
}

void EffectHeartCollect::SetDataFinite(rt::Vec3 start, rt::Vec3 target, int nSeconds, std::function<void()> onComplete) {
    _nSeconds = nSeconds;
    // The unlimited lives are granted when the heart lands, before its caller hears of it.
    EffectCollectBase::SetData(start, target, 0, [nSeconds, onComplete = std::move(onComplete)] {
        UserData::Instance().AddGoods(GoodsIcon::E_Type::LIFE_FINITE, nSeconds);
        if (onComplete) onComplete();
    });
}

void EffectBoosterFiniteCollect::SetData(int nKind, rt::Vec3 start, rt::Vec3 target, int nQuantity,
                                         std::function<void()> onComplete) {
    _nKind = nKind;
    EffectCollectBase::SetData(start, target, nQuantity, std::move(onComplete));
}

}  // namespace Brimlet
