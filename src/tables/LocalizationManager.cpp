/*
 * Holds the language code in memory, backed by a stored preference, and derives a first value from
 * the locale environment. Initialize fills the member; GetCurrentLanguage falls back to the
 * preference while the member is UNKNOWN.
 */
#include "tables/LocalizationManager.h"

#include <cstdlib>
#include <string>

#include "runtime/PlayerPrefs.h"

namespace Brimlet {

void LocalizationManager::Initialize() {
    const int stored = rt::PlayerPrefs::GetInt(KEY_LOCAL_LANG, NOT_STORED);
    if (stored == NOT_STORED) SetCurrentLanuage(DeviceLanguage());
    else _systemLanguage = stored;
}

int LocalizationManager::GetCurrentLanguage() {
    if (_systemLanguage != UNKNOWN) return _systemLanguage;
    const int stored = rt::PlayerPrefs::GetInt(KEY_LOCAL_LANG, NOT_STORED);
    // The stored code is returned without being kept in the member, so later calls read the
    // preference again.
    if (stored != NOT_STORED) return stored;
    SetCurrentLanuage(ENGLISH);
    return ENGLISH;
}

// The code is not checked; NOT_STORED must not be passed, as it would later read as no stored
// value.
void LocalizationManager::SetCurrentLanuage(int code) {
    _systemLanguage = code;
    rt::PlayerPrefs::SetInt(KEY_LOCAL_LANG, code);
}

int LocalizationManager::DeviceLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides, even when its language is not listed: LC_ALL "C"
        // with LANG "de_DE" gives UNKNOWN.
        if (value && *value) return LanguageOfLocale(value);
    }
    return UNKNOWN;
}

int LocalizationManager::LanguageOfLocale(std::string_view locale) {
    // Without a delimiter the whole name is kept. "pt-BR" gives "pt" and so 28; the comparison is
    // case-sensitive.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    struct Entry {
        std::string_view language;
        int code;
    };
    static constexpr Entry kLanguages[] = {{"ko", KOREAN},  {"en", ENGLISH},    {"de", GERMAN},
                                           {"fr", FRENCH},  {"es", SPANISH},    {"pt", PORTUGUESE},
                                           {"it", ITALIAN}, {"ja", JAPANESE},   {"ru", RUSSIAN}};
    for (const Entry& e : kLanguages)
        if (e.language == language) return e.code;
    return UNKNOWN;
}

}  // namespace Brimlet
