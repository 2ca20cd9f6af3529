/*
 * Keeps a label's font and text in step with the font manager and the string table. Enabling a
 * label registers it in a shared list and refreshes it, at once or through a waiting routine.
 * FontManager::SetFont walks that list through ActiveLabels to refresh the labels again.
 */
#include "tables/LocalizationText.h"

#include <algorithm>

#include "foundation/Debug.h"
#include "foundation/YieldInstructionCache.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Text.h"
#include "tables/FontManager.h"
#include "tables/TableManager.h"

namespace Brimlet {

namespace {
constexpr float kRetrySeconds = 0.2f;

// Holds handles, not plain pointers, so entries whose label is gone can be recognised and dropped.
std::vector<rt::Handle<LocalizationText>>& Enabled() {
    static std::vector<rt::Handle<LocalizationText>> labels;
    return labels;
}
}  // namespace

void LocalizationText::Awake() { SetTextComponent(); }

void LocalizationText::OnEnable() {
    // Registered even when the tables are not ready, so a font set later still reaches this label.
    Enabled().push_back(this);
    LocalizationLanguage();
}

void LocalizationText::OnDisable() {
    std::erase_if(Enabled(), [this](const rt::Handle<LocalizationText>& h) { return !h || h.Get() == this; });
}

// Returns a separate list, so a label enabled or disabled while the caller loops does not disturb
// the iteration.
std::vector<LocalizationText*> LocalizationText::ActiveLabels() {
    std::erase_if(Enabled(), [](const rt::Handle<LocalizationText>& h) { return !h; });
    std::vector<LocalizationText*> labels;
    for (const rt::Handle<LocalizationText>& h : Enabled()) labels.push_back(h.Get());
    return labels;
}

// Does not wait for currentFont: a label may show its text in its own font until SetFont refreshes
// it.
bool LocalizationText::IsReady() {
    return FontManager::HasInstance() && TableManager::HasInstance() && TableManager::Instance()->Getstringtable();
}

void LocalizationText::LocalizationLanguage() {
    if (IsReady()) {
        SetFont();
        SetTextFromID(stringTableID);
    } else {
        StartRoutine(WaitForTables());
    }
}

rt::Routine LocalizationText::WaitForTables() {
    while (!IsReady()) co_await YieldInstructionCache::WaitForSeconds(kRetrySeconds);
    // The id is read only now, so a change made during the wait is used.
    SetFontAndText();
}

void LocalizationText::SetFont() {
    rt::Text* label = TextComponent();
    if (!label) return;
    // The two kinds not named here keep the font set on the component. Only the family name is
    // applied, not the size.
    if (eFontType == E_FontType::SYSTEM) {
        label->font = FontManager::Instance()->systemFont()->name;
    } else if (eFontType == E_FontType::LOCALIZATION) {
        const FontRef& font = FontManager::Instance()->currentFont;
        if (font && font->name != label->font) label->font = font->name;
    }
}

void LocalizationText::SetFontAndText() {
    SetFont();
    SetTextFromID(stringTableID);
}

void LocalizationText::SetTextFromID(const std::string& id) {
    if (id.empty()) return;
    rt::Text* label = TextComponent();
    if (!label) return;
    // The row is never null; an unknown id shows the placeholder's text.
    label->SetText(TableManager::Instance()->GetstringtableRow(id)->GetLocalString());
}

const std::string& LocalizationText::text() const {
    // Static, so the returned reference stays valid when there is no component.
    static const std::string kNone;
    rt::Text* label = TextComponent();
    return label ? label->text() : kNone;
}

void LocalizationText::SetText(std::string value) {
    // Text set by code on a label with an id would be overwritten at the next refresh, so it is
    // refused.
    if (!stringTableID.empty() && stringTableID != "0") {
        Debug::LogError(gameObject()->name() + " set stringTableId");
        return;
    }
    // Lets code set the text before Awake has fetched the component.
    if (!TextComponent()) SetTextComponent();
    if (rt::Text* label = TextComponent()) label->SetText(std::move(value));
}

bool LocalizationText::raycastTarget() const {
    rt::Text* label = TextComponent();
    return label && label->raycastTarget;
}

void LocalizationText::SetRaycastTarget(bool value) {
    if (rt::Text* label = TextComponent()) label->raycastTarget = value;
}

rt::Text* LocalizationText::TextComponent() const { return textComponent.Get(); }

void LocalizationText::SetTextComponent() { textComponent = gameObject()->GetComponent<rt::Text>(); }

}  // namespace Brimlet
