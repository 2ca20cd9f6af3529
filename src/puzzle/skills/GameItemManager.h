// The holder of the in-level item in use. How a level uses an item:
//  - start: the item bar sets GameState::SetCurrentItem(SINGLEHAMMER or CROSSHAMMER); the engine
//    enters its item state and asks AllocHardCurrencyItem for the item of that kind;
//  - target tap: in the item state a touch on a cell calls TryExecute on the current item unless
//    it is already running; a refused cell keeps the item waiting for another tap;
//  - cancel: GameState::SetCurrentItem(NONE) makes the engine go back to the user turn and call
//    CancelCurrentItem; nothing is used up;
//  - completion: once the item reports IsDone and the board is stable, the engine calls
//    GameState::ItemExecuteComplete, which raises ITEM_COMPLETED (the moment to take one item
//    from the player's stock), then CompleteCurrentItem.
#pragma once

#include <memory>

#include "foundation/Singleton.h"
#include "puzzle/engine/BoardObjectTypes.h"

class GameItemBase;

class GameItemManager : public Brimlet::Singleton<GameItemManager> {
public:
    /// Marks the manager set up; later calls change nothing.
    void Init() { _bInited = true; }
    /// Makes a new item of the kind the current one (a single or a cross hammer) and returns it;
    /// for any other kind the current item stays. `isfree` has no effect.
    GameItemBase* AllocHardCurrencyItem(E_ItemsType type, bool isfree);
    /// Destroys the current item, if any, and forgets it.
    void CompleteCurrentItem();
    /// Cancels the current item, if any, and forgets it.
    void CancelCurrentItem();
    /// Only when set up: destroys the current item, if any, and forgets it.
    void Clear();

    GameItemBase* currentItem() const { return _itemCurrent.get(); }
    bool inited() const { return _bInited; }

private:
    bool _bInited = false;
    std::unique_ptr<GameItemBase> _itemCurrent;
};
