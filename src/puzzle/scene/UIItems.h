// The in-level item bar of the puzzle interface: two slots, the single hammer and the cross
// hammer. Selecting an owned item puts the engine into item mode (through the game state),
// tapping it again or the other item cancels or switches, and one is taken from the stock only
// when the item has acted on the board.
#pragma once

#include <array>

#include "puzzle/engine/BoardObjectTypes.h"
#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace rt {
class Button;
class GameObject;
class Transform;
}  // namespace rt

namespace Brimlet {

class IngameItemSlot;
class UIIngame;
class UserData;

class UIItems : public rt::Component {
public:
    /// Slot k at index k: 0 the single hammer (item 11), 1 the cross hammer (item 12).
    std::array<rt::Handle<IngameItemSlot>, 2> arrSlots;
    rt::Handle<rt::Button> button0, button1;
    /// The selection effect of each slot; either may be absent.
    rt::Handle<rt::GameObject> button0Effect, button1Effect;
    bool bEnable0 = false, bEnable1 = false;
    /// 1 while the single hammer is selected, 2 for the cross hammer, 0 for none.
    int currentIDX = 0;

    void OnDestroy() override { Clear(); }

    /// The bar of the level being played, from Init to Clear; none between levels. The item
    /// shop selects a bought hammer through it.
    static UIItems* Current() { return _current.Get(); }

    /// At every level start: the slots for the level's items, nothing selected, disabled.
    void Init();
    /// At the level's end: nothing selected, no subscriptions left.
    void Clear();
    void SetIngameItems();
    /// Buttons interactable when `enable` and the level allows the item.
    void SetEnable(bool enable);
    void SetEnableItemMode(bool) {}
    void RefreshAllSlot();
    /// Selects a just-bought item, as a tap on it would.
    void ForceUseItem(E_ItemsType eItemsType);
    void OnItem0();
    void OnItem1();
    void ItemSelectCancle(int idx);
    void OnItemCompleted();

private:
    void OnItem(int slot);
    void SetEffect(int slot, bool shown);
    void UnsubscribeGrants();

    std::array<rt::EventToken, 2> _slotTokens{};
    rt::EventToken _completedToken;
    /// The user data whose grants the bar follows, and the subscription.
    UserData* _grantsOwner = nullptr;
    rt::EventToken _grantedToken;
    static inline rt::Handle<UIItems> _current;
};

/// The bar under `parent`: two slots with their buttons, pictures, counts and selection effects.
UIItems* CreateUIItems(rt::Transform* parent);
/// The bar in the puzzle interface's item place, which then passes its set-up, clear and enable
/// on to the bar; nothing when the interface has no such place.
UIItems* AttachUIItems(UIIngame& ui);

}  // namespace Brimlet
