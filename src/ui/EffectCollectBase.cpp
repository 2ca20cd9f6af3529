/*
 * Starts the inherited flight and, beside it, a routine on BrimSDK that adds the goods to
 * UserData. The flight carries the caller's completion and the routine carries the grant. Kind and
 * amount are read from the effect's fields only when the routine wakes, so a subclass may set its
 * kind after the base SetData has started both.
 */
#include "ui/EffectCollectBase.h"

#include <utility>

#include "runtime/ui/Image.h"
#include "foundation/BrimSDK.h"
#include "userdata/UserData.h"

namespace Brimlet {

void EffectCollectBase::SetData(rt::Vec3 vecOccur, rt::Vec3 vecTarget, int quantity, std::function<void()> onComplete) {
    nQuantity = quantity;
    EffectStartTask::SetData(vecOccur, vecTarget, std::move(onComplete));
    BrimSDK::Instance()->StartRoutine(Collect(rt::Handle<EffectCollectBase>(this)));
}

rt::Routine EffectCollectBase::Collect(rt::Handle<EffectCollectBase> self) {
    co_await rt::WaitForSeconds{kGrantSeconds};
    if (self) UserData::Instance().AddGoods(self->CollectKind(), self->nQuantity);
}

void EffectHeartCollect::SetData(rt::Vec3 vecOccur, rt::Vec3 vecTarget, int quantity, std::function<void()> onComplete) {
    EffectCollectBase::SetData(vecOccur, vecTarget, quantity, std::move(onComplete));
    // Instances are reused with their fields as they were, so an earlier timed use would otherwise
    // leave the flag set and this grant would add LIFE_FINITE.
    _bFinite = false;
    SetIcon(GoodsIcon::E_Type::LIFE);
}

// The seconds travel as the quantity: 1800 is granted as 1800 of LIFE_FINITE.
void EffectHeartCollect::SetDataFinite(rt::Vec3 vecOccur, rt::Vec3 vecTarget, int nSeconds, std::function<void()> onComplete) {
    // The grant reads the kind when it runs, a second from now, so switching it here is in time.
    SetData(vecOccur, vecTarget, nSeconds, std::move(onComplete));
    _bFinite = true;
    SetIcon(GoodsIcon::E_Type::LIFE_FINITE);
}

void EffectHeartCollect::SetIcon(GoodsIcon::E_Type kind) {
    if (imageIcon) imageIcon->sprite = GoodsIcon::SpriteOf(kind);
}

void EffectBoosterFiniteCollect::SetData(GoodsIcon::E_Type kind, rt::Vec3 vecOccur, rt::Vec3 vecTarget, int quantity,
                                         std::function<void()> onComplete) {
    EffectCollectBase::SetData(vecOccur, vecTarget, quantity, std::move(onComplete));
    eType = kind;
    if (iamgeIcon) iamgeIcon->sprite = GoodsIcon::SpriteOf(kind);
}

}  // namespace Brimlet
