// One slot of a start booster or an in-level item: its picture, the owned count or the "+" when
// none is owned, the selection frame and check, the locked look with its unlock guide.
#pragma once

#include <array>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace rt

namespace Brimlet {

class ItemUserDataSpec;

class BaseItemSlot : public rt::Component {
public:
    // Called in this order, on the main thread.
    /// Finds the template's parts by name and subscribes the two buttons.
    void Awake() override;

    /// Points the slot at item `idx`; `_isUsed` is 1 when the level allows it. Empty here.
    virtual void SetIndex(int idx, int isUsed);
    /// The slot's button: toggles the selection.
    virtual void OnBtnItem();
    /// The look of a used or locked slot with the owned count.
    virtual void SetActivation();

    /// Shows the one picture of this slot's item, or none on a locked slot.
    void SetItemType();
    /// The locked slot's button: plays the guide that the item is not yet available.
    void OnBtnUnlock();
    void OnPlayUnlockGuide();

    /// The player's record of the slot's item, or none.
    ItemUserDataSpec* _itemSpec() const;
    /// The owned count of the slot's item; 0 without a record.
    int OwnedCount() const;
    bool isSelected() const { return _isSelected; }
    bool isUsed() const { return _isUsed; }

    rt::Handle<rt::Button> btnItem, buttonUnlock;
    rt::Handle<rt::Animator> aniUnlockGuide;
    rt::Handle<rt::GameObject> goInfo, goLocked, goSelected, goAddIcon, goSelectedIcon;
    std::array<rt::Handle<rt::GameObject>, 5> arrItemPack;
    rt::Handle<rt::Text> tfItemCount;

    int itemIndex = 0;
    bool _isUsed = false;
    bool _isSelected = false;
    /// The item id of the player's record the slot shows (looked up on use: records may move).
    int _itemID = 0;
    int idxOffset = 0;

protected:
    /// The selection toggle shared by every kind of slot.
    void ToggleSelected();
};

}  // namespace Brimlet
