// On an interface label: shows the text of its string id in the current language, in the font
// its font type asks for. Enabled before the tables or the font manager are there, it checks
// again every 0.2 seconds.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class Text;
}

namespace Brimlet {

class LocalizationText : public rt::Component {
public:
    enum class E_FontType {
        LOCALIZATION = 0,           ///< the font manager's current font, re-applied when it changes
        LOCALIZATION_FONT_FIX = 1,  ///< its own font; its text is set again when the font changes
        STATIC = 2,                 ///< its own font
        SYSTEM = 3,                 ///< the font manager's system font
    };

    // Called in this order, on the main thread.
    void Awake() override;      ///< fetches the label's text component
    void OnEnable() override;   ///< font, then text (LocalizationLanguage)
    void OnDisable() override;

    std::string stringTableID;  ///< empty or "0": the text is set by code
    E_FontType eFontType = E_FontType::LOCALIZATION;

    /// The label's text becomes the string row's text in the current language; an empty id
    /// changes nothing.
    void SetTextFromID(const std::string& id);
    const std::string& text() const;
    /// Refused, with an error, on a label with a string id.
    void SetText(std::string value);
    bool raycastTarget() const;
    void SetRaycastTarget(bool value);
    rt::Text* TextComponent() const;
    void SetTextComponent();
    /// Font and text now when the font manager and the string table are there, else once they are.
    void LocalizationLanguage();
    void SetFont();
    void SetFontAndText();

    /// The labels enabled now, in the order they were enabled.
    static std::vector<LocalizationText*> ActiveLabels();

private:
    static bool IsReady();
    rt::Routine WaitForTables();

    rt::Handle<rt::Text> textComponent;
};

}  // namespace Brimlet
