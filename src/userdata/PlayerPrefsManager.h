// The player's small values in the engine's preference store. Per-user keys are stored as
// "{uid}_{key}"; the device-wide keys (localLang, appVersion, flt, FirstLaunchDayCount) are
// read and written on the store directly by their owners.
#pragma once

#include <string>
#include <string_view>

namespace Brimlet {

class PlayerPrefsManager {
public:
    // Keys and the defaults their readers give.
    static constexpr const char* LOCAL_LANG = "localLang";                  ///< device, int, -999
    static constexpr const char* APP_VERSION = "appVersion";                ///< device, string, "0.0.0"
    static constexpr const char* LIFE = "life_count";                       ///< int, the maximum lives
    static constexpr const char* BGM = "bgm";                               ///< int, 1
    static constexpr const char* SFX = "sfx";                               ///< int, 1
    static constexpr const char* AD_ID = "adid";                            ///< string, "0"
    static constexpr const char* FIRST_LAUNCH = "fl";                       ///< int, 0
    static constexpr const char* FIRST_LAUNCH_TIME = "flt";                 ///< device, int, 0
    static constexpr const char* ITEM_USER = "ItemUser";                    ///< JSON string, absent
    static constexpr const char* PIGGY_DATA_PATH = "piggy_data_path";       ///< JSON string, absent
    static constexpr const char* FIRST_LAUNCH_AFTER_INSTALL = "flai";       ///< int, 0
    static constexpr const char* DOWNLOAD_EPISODE_VERSION = "deversion";    ///< int, 0
    static constexpr const char* TOTAL_FAIL_COUNT = "tfc";                  ///< int, 0
    static constexpr const char* SENDED_FIRST_TIME_LEVEL_FAILED = "sftlf";  ///< int, 0
    static constexpr const char* SENDED_FIRST_TIME_NO_MORE_LIVES = "sftnml";  ///< int, 0
    static constexpr const char* BACKUP_CONSUME_COIN = "bcc";               ///< int, 0
    static constexpr const char* LIKE_RATE_US_POPUP = "lrup";               ///< int, 0
    static constexpr const char* TODAY_DATE = "td";                         ///< string, "0000"

    static void SetUID(std::string strUID);
    /// Empties the user id.
    static void Reset();
    static const std::string& uid() { return _strUID; }
    /// "{uid}_{key}"; without a user id an error is logged and the key is still built.
    static std::string GetKeyByUID(std::string_view key);

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

private:
    static inline std::string _strUID;
};

}  // namespace Brimlet
