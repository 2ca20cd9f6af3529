// The current engine's preference store, saved in the writable folder.
#pragma once

#include <string>
#include <string_view>

namespace rt {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the file now; also done on pause and at shutdown.
    static bool Save();
};

}  // namespace rt
