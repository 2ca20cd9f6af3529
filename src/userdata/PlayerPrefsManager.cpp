/*
 * Puts the current user id in front of each key and passes the call on to the engine's preference
 * store. The id is one static string shared by all callers, so SetUID has to come before any read
 * or write. Changing it switches every later call to another user's values.
 */
#include "userdata/PlayerPrefsManager.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "runtime/PlayerPrefs.h"

namespace Brimlet {

void PlayerPrefsManager::SetUID(std::string strUID) { _strUID = std::move(strUID); }

// Stored values stay under their old keys and are found again once the same id is set.
void PlayerPrefsManager::Reset() { _strUID.clear(); }

std::string PlayerPrefsManager::GetKeyByUID(std::string_view key) {
    if (_strUID.empty()) Debug::LogError("_strUID가 설정되지 않았습니다. SetUID()를 통해 uid를 설정한 후에 사용하세요.");
    // Id "77" and key "bgm" give "77_bgm"; with no id the key is "_bgm", which no later call with
    // an id will find.
    return Format("{0}_{1}", _strUID, key);
}

bool PlayerPrefsManager::HasKey(std::string_view key) { return rt::PlayerPrefs::HasKey(GetKeyByUID(key)); }
int PlayerPrefsManager::GetInt(std::string_view key, int def) { return rt::PlayerPrefs::GetInt(GetKeyByUID(key), def); }
void PlayerPrefsManager::SetInt(std::string_view key, int value) { rt::PlayerPrefs::SetInt(GetKeyByUID(key), value); }
float PlayerPrefsManager::GetFloat(std::string_view key, float def) { return rt::PlayerPrefs::GetFloat(GetKeyByUID(key), def); }
void PlayerPrefsManager::SetFloat(std::string_view key, float value) { rt::PlayerPrefs::SetFloat(GetKeyByUID(key), value); }
std::string PlayerPrefsManager::GetString(std::string_view key, std::string_view def) {
    return rt::PlayerPrefs::GetString(GetKeyByUID(key), def);
}
void PlayerPrefsManager::SetString(std::string_view key, std::string_view value) {
    rt::PlayerPrefs::SetString(GetKeyByUID(key), value);
}
void PlayerPrefsManager::DeleteKey(std::string_view key) { rt::PlayerPrefs::DeleteKey(GetKeyByUID(key)); }

}  // namespace Brimlet
