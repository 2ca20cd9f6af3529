/*
 * Keeps at most one item alive. Completing or cancelling moves the item out of the holder before
 * its last call, so currentItem already answers null while that call runs.
 */
#include "puzzle/skills/GameItemManager.h"

#include "puzzle/skills/CrossHammerGameItem.h"
#include "puzzle/skills/GameItemBase.h"
#include "puzzle/skills/SingleHammerGameItem.h"

GameItemBase* GameItemManager::AllocHardCurrencyItem(E_ItemsType type, bool) {
    std::unique_ptr<GameItemBase> made;
    if (type == E_ItemsType::SINGLEHAMMER) made = std::make_unique<SingleHammerGameItem>();
    if (type == E_ItemsType::CROSSHAMMER) made = std::make_unique<CrossHammerGameItem>();
    // A kind that makes nothing, such as NONE, gets the current item back, which is null when none
    // is in use.
    if (!made) return _itemCurrent.get();
    // A new selection replaces the item; the replaced one gives its visual back.
    if (_itemCurrent) _itemCurrent->Cancel();
    _itemCurrent = std::move(made);
    return _itemCurrent.get();
}

void GameItemManager::CompleteCurrentItem() {
    std::unique_ptr<GameItemBase> item = std::move(_itemCurrent);
    if (item) item->Destroy();
}

void GameItemManager::CancelCurrentItem() {
    std::unique_ptr<GameItemBase> item = std::move(_itemCurrent);
    if (item) item->Cancel();
}

void GameItemManager::Clear() {
    if (_bInited) CompleteCurrentItem();
}
