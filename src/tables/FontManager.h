// The interface fonts: the common font "Font_Common", the same for every language, loaded at
// start-up, and a system font as the fallback. Setting the font re-applies it to every active
// localised label.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Routine.h"
#include "tables/Font.h"

namespace Brimlet {

class FontManager : public SingletonForGameObject<FontManager> {
public:
    static constexpr int SYSTEM_FONT_SIZE = 16;

    /// Loads the common font, sets it, then calls onComplete (if any). A font that cannot load
    /// is logged; the current font then stays as it is and onComplete still runs.
    void SetFontAsync(std::function<void()> onComplete);
    /// Loads "Font_Common" and hands it to onComplete in a later frame (nullptr when it cannot load).
    void GetFontAsync(std::function<void(FontRef)> onComplete);
    /// Stores the font and re-runs the font and text of every active label of the localised kinds.
    void SetFont(FontRef font);

    FontRef currentFont;  ///< none until the common font has loaded

    /// The system font, made on first use and kept.
    const FontRef& systemFont();
    /// "Arial" at size 16 when installed, else the first installed family at size 16.
    FontRef GetSystemFont();
    /// The family a system font is made from: "Arial" when listed, else the first name; empty
    /// when no font is installed (the text engine then draws with its default family).
    static std::string SystemFontName(const std::vector<std::string>& installedFontNames);

private:
    rt::Routine LoadCommonFont(std::function<void(FontRef)> onComplete);

    FontRef _systemFont;
};

}  // namespace Brimlet
