// The current language: a system-language code, kept device-wide in the preference
// "localLang" (no player prefix).
#pragma once

#include <string_view>

#include "foundation/Singleton.h"

namespace Brimlet {

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    // The system-language codes the game uses; the string table has a column for each but
    // UNKNOWN, and any code without a column shows English.
    static constexpr int ENGLISH = 10;
    static constexpr int FRENCH = 14;
    static constexpr int GERMAN = 15;
    static constexpr int ITALIAN = 21;
    static constexpr int JAPANESE = 22;
    static constexpr int KOREAN = 23;
    static constexpr int PORTUGUESE = 28;
    static constexpr int RUSSIAN = 30;
    static constexpr int SPANISH = 34;
    static constexpr int UNKNOWN = 42;  ///< a language the platform cannot name
    static constexpr int NOT_STORED = -999;
    static constexpr std::string_view KEY_LOCAL_LANG = "localLang";

    /// At start-up: the stored language, or on the first start the device's, which is stored.
    void Initialize();
    /// The language in use; with none known, the stored one, else English (then stored).
    int GetCurrentLanguage();
    /// Sets the language and stores it. Shown labels keep their text until they are enabled
    /// again or the font is set.
    void SetCurrentLanuage(int code);

    /// The device's language from the locale environment (LC_ALL, LC_MESSAGES, LANG): "ja_JP.UTF-8"
    /// gives JAPANESE; a language without a column here, or none, gives UNKNOWN.
    static int DeviceLanguage();
    /// The code of a locale name's language part.
    static int LanguageOfLocale(std::string_view locale);

private:
    int _systemLanguage = UNKNOWN;
};

}  // namespace Brimlet
