/*
 * Lets the player type a name, cleans it and stores it in the user data. The template function
 * builds the object tree, and BrimAwake later finds the buttons and the input in it by path, so
 * the names used in both places must agree. Apply passes the typed text through CleanName and then
 * closes by the same route as the X button. CleanName works on code points rather than bytes: it
 * decodes, filters, trims, cuts and encodes again.
 */
#include "characters/PopupChangeName.h"

#include <cstdint>
#include <vector>

#include "characters/UiParts.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"

namespace Brimlet {

namespace {

// Decodes UTF-8; a broken sequence gives U+FFFD for its first byte, which the caller drops.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        // `least` is the smallest code point that needs this many bytes. It rejects overlong
        // forms: C0 AF would decode to 0x2F, which is below 0x80.
        char32_t cp = b, least = 0;
        if (b >= 0x80) {
            if ((b & 0xE0) == 0xC0) extra = 1, cp = b & 0x1F, least = 0x80;
            else if ((b & 0xF0) == 0xE0) extra = 2, cp = b & 0x0F, least = 0x800;
            else if ((b & 0xF8) == 0xF0) extra = 3, cp = b & 0x07, least = 0x10000;
            else extra = 99;
        }
        // The last continuation byte must lie inside the text, so a sequence cut off at the end is
        // broken and nothing is read past it.
        bool ok = extra != 99 && i + extra < s.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Moves on by one byte only, so a good character after a broken lead byte survives: C3
            // 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// The reverse of Decode, without checks of its own; it relies on getting code points that Decode
// accepted. 0xE9 becomes C3 A9 again.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Characters a name never keeps: controls, invisible format and direction marks, the markup
// brackets of the labels, and what a broken sequence decoded to.
bool Dropped(char32_t cp) {
    // The range from 0x200B includes the zero-width joiner, so an emoji joined from several falls
    // apart into its members.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == '<' || cp == '>' || cp == 0xFFFD || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF;
}

bool Blank(char32_t cp) { return cp == ' ' || cp == 0xA0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A); }

// Blanks inside the name stay. A name of nothing but blanks is emptied by the first loop.
void Trim(std::vector<char32_t>& s) {
    while (!s.empty() && Blank(s.back())) s.pop_back();
    size_t lead = 0;
    while (lead < s.size() && Blank(s[lead])) ++lead;
    s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(lead));
}

}  // namespace

std::string PopupChangeName::CleanName(std::string_view strName) {
    std::vector<char32_t> kept;
    // Filtering comes before trimming, or a dropped character at an end would shield the blanks
    // behind it, as in "< Ann".
    for (char32_t cp : Decode(strName))
        if (!Dropped(cp)) kept.push_back(cp);
    Trim(kept);
    // The limit counts code points, so twelve characters can take up to 48 bytes, and a letter
    // with a separate combining accent counts as two.
    if (kept.size() > static_cast<size_t>(MAX_NAME_LENGTH)) kept.resize(static_cast<size_t>(MAX_NAME_LENGTH));
    // The cut can leave a blank at the end: eleven letters, a space and more text are cut to
    // twelve characters, the last of them the space.
    Trim(kept);
    std::string out;
    for (char32_t cp : kept) Encode(cp, out);
    return out;
}

void PopupChangeName::BrimAwake() {
    AnimatorPopup::BrimAwake();
    // The callbacks hold a handle and test it before each use, rather than relying on the popup
    // still being there.
    const rt::Handle<PopupChangeName> self(this);
    buttonApply = ui_parts::BindButton(*gameObject(), "Board/ButtonApply", [self] {
        if (self) self->OnClickApply();
    });
    buttonX = ui_parts::BindButton(*gameObject(), "Board/ButtonX", [self] {
        if (self) self->OnClickX();
    });
    textName = ui_parts::FindAt<rt::InputField>(*gameObject(), "Board/InputName");
    if (textName) textName->characterLimit = MAX_NAME_LENGTH;
}

void PopupChangeName::OnClickApply() {
    const std::string name = textName ? CleanName(textName->text()) : std::string();
    // An empty result leaves the old name in place; the popup closes either way.
    if (!name.empty()) UserData::Instance().commonData().userName = name;
    OnClickX();
}

void PopupChangeName::OnClickX() {
    PlayButtonClick();
    Hide();
}

// The title asks what the story asks before the popup opens: "What is your name?".
constexpr const char* kTitle = "300006";

void RegisterPopupChangeNameTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupChangeName>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupChangeName", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 360});
        const rt::Color ink{0.25f, 0.18f, 0.12f, 1};
        ui_parts::MakeText("Title", frame.board, {420, 60}, {0, 120}, 34, ink)->SetText(LocalString(kTitle));
        rt::Image* field = ui_parts::MakeImage("InputName", frame.board, {380, 70}, {0, 20}, {1, 1, 1, 1});
        auto* input = field->gameObject()->AddComponent<rt::InputField>();
        input->textComponent = ui_parts::MakeText("Text", field->transform(), {360, 60}, {0, 0}, 30, ink);
        ui_parts::MakeButton("ButtonApply", frame.board, {200, 76}, {0, -110}, {0.16f, 0.42f, 0.2f, 1}, "OK");
        ui_parts::MakeButton("ButtonX", frame.board, {60, 60}, {200, 140}, {0.75f, 0.30f, 0.28f, 1}, "X");
        // The popup component is added after the named children exist, so that BrimAwake can find
        // them.
        frame.Bind(*root->gameObject()->AddComponent<PopupChangeName>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
