#include "userdata/PiggyBankData.h"

#include "runtime/PlayerPrefs.h"
#include "userdata/PlayerPrefsManager.h"

namespace Brimlet {

void PiggyBankData::InitPiggyBankData() { _strJson = PlayerPrefsManager::GetString(PlayerPrefsManager::PIGGY_DATA_PATH); }

void PiggyBankData::Save() {
    if (_strJson.empty()) return;
    PlayerPrefsManager::SetString(PlayerPrefsManager::PIGGY_DATA_PATH, _strJson);
    rt::PlayerPrefs::Save();
}

}  // namespace Brimlet
