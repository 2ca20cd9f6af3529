// One slot of the in-level item bar: the single or the cross hammer. A tap on an owned item
// toggles it and tells the bar; a tap on one with none owned asks the puzzle scene for the item
// shop.
#pragma once

#include "puzzle/scene/BaseItemSlot.h"
#include "runtime/Event.h"

namespace Brimlet {

class IngameItemSlot : public BaseItemSlot {
public:
    /// Index of the slot's first picture in `arrItemPack`.
    static constexpr int kIdxOffset = 3;

    /// Raised when the player has toggled an owned item.
    rt::Event<> OnItemBtn;

    /// Slot `idx` (0 the single hammer, 1 the cross hammer); `isUsed` 1 when the level allows it.
    void SetIndex(int idx, int isUsed) override;
    void OnBtnItem() override;
    void ForceExecute() { OnBtnItem(); }
    /// The item has acted or was cancelled: the selection look goes, the count or "+" shows.
    void ItemTurnComplete();
    void RefreshSlot();
};

}  // namespace Brimlet
