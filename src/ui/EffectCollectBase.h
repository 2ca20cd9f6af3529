// Goods flying to the goods bar: coins, cash, jewels, hearts and boosters. Their own paths,
// timings and the moment they add to the balance come with the collect effects; here each flies
// straight to its target and then completes.
#pragma once

#include <functional>

#include "ui/EffectStartTask.h"

namespace Brimlet {

class EffectCollectBase : public EffectStartTask {
public:
    /// Flies `nQuantity` goods from `start` to `target`.
    virtual void SetData(rt::Vec3 start, rt::Vec3 target, int nQuantity, std::function<void()> onComplete);
    int quantity() const { return _nQuantity; }

protected:
    int _nQuantity = 0;
};

class EffectCoinCollect : public EffectCollectBase {};
class EffectCashCollect : public EffectCollectBase {};
class EffectJewelCollect : public EffectCollectBase {};

class EffectHeartCollect : public EffectCollectBase {
public:
    /// Unlimited lives for `nSeconds` flying to the hearts.
    void SetDataFinite(rt::Vec3 start, rt::Vec3 target, int nSeconds, std::function<void()> onComplete);
    int seconds() const { return _nSeconds; }

private:
    int _nSeconds = 0;
};

class EffectBoosterFiniteCollect : public EffectCollectBase {
public:
    /// `nKind` is the booster's item id.
    void SetData(int nKind, rt::Vec3 start, rt::Vec3 target, int nQuantity, std::function<void()> onComplete);
    int kind() const { return _nKind; }

private:
    using EffectCollectBase::SetData;
    int _nKind = 0;
};

}  // namespace Brimlet
