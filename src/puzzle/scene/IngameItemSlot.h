// One slot of the in-level item bar: the single or the cross hammer, its count, its "+" when none
// is owned and its selection look. A tap on an owned item toggles it and tells the bar; a tap on
// one with none owned asks the puzzle scene for the item shop.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace rt {
class Button;
class GameObject;
class Text;
}  // namespace rt

namespace Brimlet {

class ItemUserDataSpec;

class IngameItemSlot : public rt::Component {
public:
    /// Index of the slot's first picture in `arrItemPack`.
    static constexpr int kIdxOffset = 3;

    rt::Handle<rt::Button> btnItem;
    rt::Handle<rt::GameObject> goInfo, goLocked, goSelected, goAddIcon, goSelectedIcon;
    std::vector<rt::Handle<rt::GameObject>> arrItemPack;
    rt::Handle<rt::Text> tfItemCount;
    /// Raised when the player has toggled an owned item.
    rt::Event<> OnItemBtn;

    int itemIndex = 0;
    int idxOffset = kIdxOffset;

    void Start() override;

    /// Slot `idx` (0 the single hammer, 1 the cross hammer); `isUsed` 1 when the level allows it.
    void SetIndex(int idx, int isUsed);
    void OnBtnItem();
    void ForceExecute() { OnBtnItem(); }
    /// The item has acted or was cancelled: the selection look goes, the count or "+" shows.
    void ItemTurnComplete();
    void RefreshSlot();

    /// 11 for slot 0, 12 for slot 1, 0 otherwise.
    int ItemId() const;
    bool isUsed() const { return _isUsed; }
    bool isSelected() const { return _isSelected; }

private:
    void SetItemType();
    void SetActivation();
    int OwnedCount() const;

    bool _isUsed = false;
    bool _isSelected = false;
    ItemUserDataSpec* _itemSpec = nullptr;
};

}  // namespace Brimlet
