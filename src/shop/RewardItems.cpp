/*
 * Shows a list of rewards in a fixed row of slots. SetData keeps the shared list, hides all slots
 * and then fills and animates the one for each reward, while the other methods reach a single slot
 * by its kind. A kind's slot is its enum value minus one, so arrRewardItem has to follow the
 * enum's order.
 */
#include "shop/RewardItems.h"

#include <utility>

#include "foundation/Utility.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Text.h"
#include "ui/GoodsIcon.h"
#include "sound/SoundManager.h"

namespace Brimlet {

using E = GoodsIcon::E_Type;

void RewardItem::PlayAni(std::string_view name) {
    if (animator) animator->Play(name);
}

void RewardItem::SetQuantity(const std::string& text) {
    if (textQuantity) textQuantity->SetText(text);
}

void RewardItem::SetQuantityAnimate(int endCount) {
    if (!textQuantity) return;
    // The slot stores no count, so the start is read back from the label: with "50" shown and an
    // endCount of 80 it runs from 50 to 80.
    const int shown = Utility::GetOnlyNumberAtString(textQuantity->text());
    Utility::AnimateNumber(textQuantity, shown, endCount, true, nullptr, 0);
}

void RewardItem::SetActive(bool active) {
    if (goRoot) goRoot->SetActive(active);
}

void RewardItems::SetData(std::shared_ptr<std::vector<RewardInfo>> list) {
    listRewardInfo = std::move(list);
    // Hiding everything first clears slots left from an earlier list; a null list therefore leaves
    // them all hidden.
    for (RewardItem& item : arrRewardItem) item.SetActive(false);
    if (!listRewardInfo) return;
    for (const RewardInfo& info : *listRewardInfo) {
        RewardItem* item = GetRewardItem(info.eType);
        // A kind without a slot is not shown but stays in the list.
        if (!item) continue;
        item->SetActive(true);
        // If a kind occurs twice, the later quantity replaces the earlier one in the label; they
        // are not added up.
        SetQuantity(info.eType, info);
        switch (info.eType) {
            case E::COIN:
                item->PlayAni("FX_RewardListItems_Coin");
                SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_ui_coin_collect);
                break;
            case E::CASH: item->PlayAni("FX_RewardListItems_Cash"); break;
            case E::JEWEL: item->PlayAni("FX_RewardListItems_Jewel"); break;
            default: item->PlayAni("FX_RewardListItems_Item"); break;
        }
    }
}

RewardItem* RewardItems::GetRewardItem(GoodsIcon::E_Type kind) {
    // Kind 1 is slot 0; kind 0 gives -1 and so no slot. The returned pointer is good only until
    // the array is resized.
    const int index = static_cast<int>(kind) - 1;
    if (index < 0 || index >= static_cast<int>(arrRewardItem.size())) return nullptr;
    return &arrRewardItem[static_cast<size_t>(index)];
}

void RewardItems::SetQuantity(GoodsIcon::E_Type kind, const RewardInfo& info) {
    if (RewardItem* item = GetRewardItem(kind)) item->SetQuantity(GoodsIcon::GetValueToString(kind, info.quantity));
}

void RewardItems::SetQuantityAnimate(GoodsIcon::E_Type kind, const RewardInfo& info) {
    if (RewardItem* item = GetRewardItem(kind)) item->SetQuantityAnimate(info.quantity);
}

rt::Vec3 RewardItems::GetIconPosition(GoodsIcon::E_Type kind) const {
    // Repeats the index rule of GetRewardItem, which is not const, so both must change together.
    // Without a slot or icon the position of this object is returned.
    const int index = static_cast<int>(kind) - 1;
    if (index >= 0 && index < static_cast<int>(arrRewardItem.size())) {
        if (const rt::Transform* icon = arrRewardItem[static_cast<size_t>(index)].transIcon.Get()) return icon->position();
    }
    return transform()->position();
}

}  // namespace Brimlet
