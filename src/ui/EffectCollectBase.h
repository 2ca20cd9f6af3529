// Goods flying to the goods bar or a button: coins, cash, jewels, hearts, boosters and the
// no-ads reward. Each flies as the task-start coin does and adds its goods to the balance one
// second after it starts, before its completion at 1.6 s.
#pragma once

#include <functional>

#include "ui/EffectStartTask.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/GoodsIcon.h"

namespace rt {
class Image;
}

namespace Brimlet {

class EffectCollectBase : public EffectStartTask {
public:
    /// Seconds from the start to the grant.
    static constexpr float kGrantSeconds = 1.0f;

    /// The amount carried.
    int nQuantity = 0;

    /// Starts the flight with `onComplete` and the grant of `quantity` goods.
    virtual void SetData(rt::Vec3 vecOccur, rt::Vec3 vecTarget, int quantity, std::function<void()> onComplete);
    using EffectStartTask::SetData;

protected:
    /// The kind this effect adds, read when the grant runs.
    virtual GoodsIcon::E_Type CollectKind() const = 0;

private:
    /// Runs on the facade, so the goods arrive even when the effect's object is switched off.
    static rt::Routine Collect(rt::Handle<EffectCollectBase> self);
};

class EffectCoinCollect : public EffectCollectBase {
protected:
    GoodsIcon::E_Type CollectKind() const override { return GoodsIcon::E_Type::COIN; }
};

class EffectJewelCollect : public EffectCollectBase {
protected:
    GoodsIcon::E_Type CollectKind() const override { return GoodsIcon::E_Type::JEWEL; }
};

class EffectCashCollect : public EffectCollectBase {
protected:
    GoodsIcon::E_Type CollectKind() const override { return GoodsIcon::E_Type::CASH; }
};

class EffectHeartCollect : public EffectCollectBase {
public:
    rt::Handle<rt::Image> imageIcon;

    /// Lives: the base start, then the heart icon.
    void SetData(rt::Vec3 vecOccur, rt::Vec3 vecTarget, int quantity, std::function<void()> onComplete) override;
    /// Seconds of unlimited lives: the same start, then the timed-heart icon.
    void SetDataFinite(rt::Vec3 vecOccur, rt::Vec3 vecTarget, int nSeconds, std::function<void()> onComplete);
    bool isFinite() const { return _bFinite; }

protected:
    GoodsIcon::E_Type CollectKind() const override {
        return _bFinite ? GoodsIcon::E_Type::LIFE_FINITE : GoodsIcon::E_Type::LIFE;
    }

private:
    void SetIcon(GoodsIcon::E_Type eType);

    bool _bFinite = false;
};

class EffectBoosterFiniteCollect : public EffectCollectBase {
public:
    rt::Handle<rt::Image> iamgeIcon;
    /// Any booster or item kind, counted or timed.
    GoodsIcon::E_Type eType = GoodsIcon::E_Type::BOOSTER1;

    void SetData(GoodsIcon::E_Type kind, rt::Vec3 vecOccur, rt::Vec3 vecTarget, int quantity, std::function<void()> onComplete);

protected:
    GoodsIcon::E_Type CollectKind() const override { return eType; }

private:
    using EffectCollectBase::SetData;
};

/// Flies only: the no-ads reward adds nothing.
class EffectNoAdsCollect : public EffectStartTask {};

/// A box in the reward popup; nothing starts one.
class EffectRewardBox : public EffectBase {};

}  // namespace Brimlet
