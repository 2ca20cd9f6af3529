// A start-booster slot of the level-start popup and the retry board: owned boosters toggle, a
// missing one asks to be bought, and a booster in an unlimited period stays selected.
#pragma once

#include "puzzle/scene/BaseItemSlot.h"
#include "runtime/Event.h"

#include <string_view>

#include "runtime/Math.h"

namespace rt {
class ParticleSystem;
class RectTransform;
}

namespace Brimlet {

class BoosterItemSlot : public BaseItemSlot {
public:
    /// Seconds between two checks of the unlimited period.
    static constexpr float kUnlimitedCheckSeconds = 0.1f;

    // Called in this order, on the main thread.
    void Awake() override;
    /// Each frame once the booster manager is ready: the unlimited check every 0.1 seconds.
    void Update() override;

    void SetIndex(int idx, int isUsed) override;
    void OnBtnItem() override;
    void SetActivation() override;
    /// Selects an owned booster of a used slot outside an unlimited period.
    void ForceExecute();
    /// After a purchase: the count, the selection, the sound and the particle.
    void OnRefresh();
    void OnPurchased();
    void OnUnlimitedSelect(bool isCheck);
    /// 1, 2 or 4 while selected, else 0.
    int flagNum() const { return (_isSelected ? 1 : 0) << itemIndex; }

    rt::Handle<rt::GameObject> goUnlimitedTime, goCountBg;
    rt::Handle<rt::Text> txtUnlimitedTime;
    rt::Handle<rt::ParticleSystem> psPurchased;
    /// The player asks to buy this booster (its item id).
    rt::Event<int> OnItemBuy;
    float timeElapsed = 0;
    bool _checkUnlimited = false;
};

/// A booster slot of a template, its parts named as the slot finds them.
BoosterItemSlot* BuildBoosterItemSlot(std::string_view name, rt::RectTransform* parent, rt::Vec2 at);

}  // namespace Brimlet
