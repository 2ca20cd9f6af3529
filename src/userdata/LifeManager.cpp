#include "userdata/LifeManager.h"

#include <algorithm>
#include <climits>

#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"

namespace Brimlet {

int LifeManager::currentLife() const { return PlayerPrefsManager::GetInt(PlayerPrefsManager::LIFE, GameConfig::option.MAX_LIFE); }

void LifeManager::Increase(int nCount) {
    // Read from the store each time, so a grant made before the lives are set up adds to the
    // stored count instead of replacing it.
    const int64_t count = int64_t{currentLife()} + nCount;
    PlayerPrefsManager::SetInt(PlayerPrefsManager::LIFE, static_cast<int>(std::clamp<int64_t>(count, 0, INT_MAX)));
}

}  // namespace Brimlet
