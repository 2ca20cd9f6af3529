// The starter pack's offer. For now its tests of whether the pack may be offered, and a show
// that logs the offer and closes at once; the sale window, the popup and the products come with
// the pack itself.
#pragma once

#include <functional>

#include "foundation/Debug.h"
#include "userdata/GameConfig.h"
#include "userdata/UserData.h"

namespace Brimlet {

class PopupStarterPack {
public:
    /// The pack is switched on, the player has never bought anything and has reached its level.
    static bool IsAvailableExcludeTime() {
        const CommonData& common = UserData::Instance().commonData();
        return GameConfig::option.STARTERPACK_ON == 1 && !common.isPurchased && common.level >= GameConfig::option.STARTERPACK_LEVEL;
    }
    /// The pack may be offered now.
    static bool IsAvailable() { return IsAvailableExcludeTime(); }
    /// The pack is on sale without an end.
    static bool IsAvailablePermanent() { return false; }
    /// Shows the offer; `onComplete` (may be empty) runs once it has closed.
    static void InitializeAndShow(std::function<void()> onComplete) {
        Debug::Log("PopupStarterPack: offered");
        if (onComplete) onComplete();
    }
};

}  // namespace Brimlet
