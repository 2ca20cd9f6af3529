/*
 * Gets the common font through a routine and pushes it to the labels: SetFontAsync wraps
 * GetFontAsync, whose result goes to SetFont. The system font takes a separate path, built on
 * demand without a routine.
 */
#include "tables/FontManager.h"

#include <algorithm>

#include "assets/AssetNames.h"
#include "foundation/Debug.h"
#include "runtime/text/FontLibrary.h"
#include "tables/LocalizationText.h"

namespace Brimlet {

void FontManager::SetFontAsync(std::function<void()> onComplete) {
    // The caller's callback runs after SetFont, so it already sees the new currentFont.
    GetFontAsync([this, onComplete = std::move(onComplete)](FontRef font) {
        if (font) SetFont(std::move(font));
        if (onComplete) onComplete();
    });
}

void FontManager::GetFontAsync(std::function<void(FontRef)> onComplete) {
    StartRoutine(LoadCommonFont(std::move(onComplete)));
}

// The callback is taken by value because the coroutine outlives the call that started it.
rt::Routine FontManager::LoadCommonFont(std::function<void(FontRef)> onComplete) {
    // Loads complete in a later frame, as the asset loader's do.
    co_await rt::NextFrame{};
    // The common font is the text engine's default family: Noto Sans CJK draws all nine languages.
    const std::string family = rt::FontLibrary::Shared().DefaultFamily();
    FontRef font;
    if (family.empty()) Debug::LogError(std::string("FontManager: no installed font can serve as ") + std::string(assets::kFontCommon));
    else font = std::make_shared<const Font>(Font{family, SYSTEM_FONT_SIZE});
    if (onComplete) onComplete(std::move(font));
}

void FontManager::SetFont(FontRef font) {
    // Stored before the loop, since each label reads currentFont back while it refreshes. Labels
    // of the other two kinds do not depend on this font and are passed over.
    currentFont = std::move(font);
    for (LocalizationText* label : LocalizationText::ActiveLabels())
        if (label->eFontType == LocalizationText::E_FontType::LOCALIZATION ||
            label->eFontType == LocalizationText::E_FontType::LOCALIZATION_FONT_FIX)
            label->LocalizationLanguage();
}

const FontRef& FontManager::systemFont() {
    // GetSystemFont returns a font even when none is installed, so the result is not null and
    // labels may dereference it.
    if (!_systemFont) _systemFont = GetSystemFont();
    return _systemFont;
}

FontRef FontManager::GetSystemFont() {
    const std::vector<std::string>& installed = rt::FontLibrary::Shared().InstalledFontNames();
    if (installed.empty()) Debug::LogWarning("FontManager: no font is installed; the system font is the text engine's default");
    return std::make_shared<const Font>(Font{SystemFontName(installed), SYSTEM_FONT_SIZE});
}

std::string FontManager::SystemFontName(const std::vector<std::string>& installedFontNames) {
    // The match is exact and ignores position: {"B", "Arial"} gives "Arial", {"B", "C"} gives "B".
    if (std::find(installedFontNames.begin(), installedFontNames.end(), "Arial") != installedFontNames.end()) return "Arial";
    return installedFontNames.empty() ? std::string() : installedFontNames.front();
}

}  // namespace Brimlet
