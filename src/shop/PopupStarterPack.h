// The starter pack's offer. For now only its test of whether the pack may be offered at all.
#pragma once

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
};

}  // namespace Brimlet
