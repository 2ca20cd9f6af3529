/*
 * Keeps the stored sound preferences, the sound manager's mutes and the two switches in step, and
 * builds the popup that holds them. A switch's event and the reading of the preferences in
 * BrimAwake both end in OnChangeMusic or OnChangeSound, which set all three together. The player's
 * name takes its own path: it is read on Show and again when the rename popup hides. BrimAwake
 * finds its controls by path, so the names in RegisterPopupSettingsTemplate must match.
 */
#include "lobby/PopupSettings.h"

#include <string>

#include "characters/PopupChangeName.h"
#include "runtime/GameObject.h"
#include "runtime/Task.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "sound/SoundManager.h"
#include "ui/MailSender.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// A path that leads nowhere gives null, so each result is tested before it is used.
template <class T>
T* Part(const rt::Transform& root, std::string_view path) {
    rt::Transform* t = root.Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void PopupSettings::BrimAwake() {
    AnimatorPopup::BrimAwake();
    // Released after every use.
    destroyAfterUse = true;
    toggleMusic = Part<rt::Toggle>(*transform(), "Board/ToggleMusic");
    toggleSound = Part<rt::Toggle>(*transform(), "Board/ToggleSound");
    textUID = Part<rt::Text>(*transform(), "Board/TextUID");
    textVersion = Part<rt::Text>(*transform(), "Board/TextVersion");
    textUserName = Part<rt::Text>(*transform(), "Board/TextUserName");
    textSupport = Part<rt::Text>(*transform(), "Board/TextSupport/Text");
    buttonX = Part<rt::Button>(*transform(), "Board/ButtonX");
    buttonChangeName = Part<rt::Button>(*transform(), "Board/ButtonChangeName");

    // The callbacks hold a handle and not the bare pointer: the popup is released after use, and a
    // late event must then do nothing.
    const rt::Handle<PopupSettings> self(this);
    if (buttonX) buttonX->onClick.Subscribe([self] {
        if (self) self->OnClickX();
    });
    if (toggleMusic) toggleMusic->onValueChanged.Subscribe([self](bool on) {
        if (self) self->OnChangeMusic(on);
    });
    if (toggleSound) toggleSound->onValueChanged.Subscribe([self](bool on) {
        if (self) self->OnChangeSound(on);
    });
    if (buttonChangeName) buttonChangeName->onClick.Subscribe([self] {
        if (self) self->OnClickChangeName();
    });
    // This button is needed only for the subscription, so it has no field of its own.
    if (rt::Button* support = Part<rt::Button>(*transform(), "Board/TextSupport")) support->onClick.Subscribe([self] {
        if (self) self->OnClickSupport();
    });

    if (textUID) textUID->SetText("UID: " + UserData::Instance().commonData().uid);
    if (textVersion) textVersion->SetText(std::string("Version: ") + GameConfig::BUNDLE_VERSION);
    if (textSupport) textSupport->SetText("Support");

    // These calls come after the switches are found, because they also set them. An unset
    // preference counts as 1, which is on. Only 1 means on: a stored 2 would switch the music off
    // and be written back as 0.
    OnChangeMusic(PlayerPrefsManager::GetInt(PlayerPrefsManager::BGM, 1) == 1);
    OnChangeSound(PlayerPrefsManager::GetInt(PlayerPrefsManager::SFX, 1) == 1);
}

void PopupSettings::Show() {
    AnimatorPopup::Show();
    SetUserName();
}

// Reads the user data on each call and keeps no copy, so the rename popup's hide callback can
// reuse it to pick up a new name.
void PopupSettings::SetUserName() {
    if (textUserName) textUserName->SetText(UserData::Instance().commonData().userName);
}

// The switch says "on" while the manager takes "mute", hence the negation: true unmutes and stores
// 1. Reached from BrimAwake too, so a SoundManager instance must exist before the popup is
// created.
void PopupSettings::OnChangeMusic(bool bOn) {
    SoundManager& sound = *SoundManager::Instance();
    sound.SetJingleMute(!bOn);
    sound.SetBgmMute(!bOn);
    PlayerPrefsManager::SetInt(PlayerPrefsManager::BGM, bOn ? 1 : 0);
    // Set without notifying, since a notification would run the onValueChanged subscription and
    // lead back into this method.
    if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(bOn);
}

// Sets a single mute, because the jingles follow the music switch and not this one.
void PopupSettings::OnChangeSound(bool bOn) {
    SoundManager::Instance()->SetSfxMute(!bOn);
    PlayerPrefsManager::SetInt(PlayerPrefsManager::SFX, bOn ? 1 : 0);
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(bOn);
}

void PopupSettings::OnClickChangeName() {
    PlayButtonClick();
    const rt::Handle<PopupSettings> self(this);
    // The rename popup arrives later, and the settings popup may be gone by the time it hides, so
    // the inner callback tests the handle again. It runs on every hide; if nothing was renamed,
    // the same name is simply set once more.
    PopupManager::Instance()->Show<PopupChangeName>().Then([self](rt::Handle<PopupChangeName> popup) {
        if (!popup) return;
        popup->delegateOnHide = [self] {
            if (self) self->SetUserName();
        };
    });
}

void PopupSettings::OnClickX() {
    PlayButtonClick();
    Hide();
}

void PopupSettings::OnClickSupport() {
    PlayButtonClick();
    MailSender::SendEmail();
}

void RegisterPopupSettingsTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupSettings>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupSettings", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 900});
        const rt::Color ink{0.25f, 0.2f, 0.15f, 1};
        // Positions are relative to the board, which is the parent of each rectangle made here.
        const auto rect = [&frame](const char* name, rt::Vec2 at, rt::Vec2 size) {
            rt::RectTransform* r = rt::RectTransform::Create(name, frame.board);
            r->SetAnchoredPosition(at);
            r->SetSizeDelta(size);
            return r;
        };
        // A row: the sound's picture and name, then its switch, whose "on" face covers the "off" one.
        const auto toggle = [&](const char* name, const char* icon, const char* label, float y) {
            rect((std::string(name) + "Icon").c_str(), {-250, y}, {110, 110})->gameObject()->AddComponent<rt::Image>()->sprite =
                rt::AssetLoader::Current().LoadSprite(icon);
            CreateTemplateLabel(std::string(name) + "Label", frame.board, {260, 80}, {-50, y}, 42, ink)->SetText(LocalString(label));
            // Only the switch bears the plain name; the picture and label add "Icon" and "Label".
            // "Board/ToggleMusic" therefore leads to the object with the Toggle.
            rt::RectTransform* r = rect(name, {220, y}, {190, 94});
            r->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("ui_switch_off");
            rt::RectTransform* checkRect = rt::RectTransform::Create("Check", r);
            // Anchors from corner to corner with no extra size stretch the "on" face over its
            // whole parent, 190 by 94, so it follows if the switch is resized.
            checkRect->SetAnchors({0, 0}, {1, 1});
            checkRect->SetSizeDelta({0, 0});
            rt::Image* check = checkRect->gameObject()->AddComponent<rt::Image>();
            check->sprite = rt::AssetLoader::Current().LoadSprite("ui_switch_on");
            // Pointer hits pass through the "on" face to the switch's own image underneath.
            check->raycastTarget = false;
            auto* t = r->gameObject()->AddComponent<rt::Toggle>();
            t->graphic = check;
            // Starts on, which agrees with the default of an unset preference; BrimAwake later
            // puts the stored value in its place.
            t->SetIsOnWithoutNotify(true);
        };
        toggle("ToggleMusic", "icon_music", "Settings_Music", 250);
        toggle("ToggleSound", "icon_sound", "Settings_Sound", 90);
        CreateTemplateLabel("TextUserName", frame.board, {460, 70}, {-80, -70}, 40, ink);
        rt::RectTransform* rename = rect("ButtonChangeName", {250, -70}, {170, 90});
        rename->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("ui_button_blue");
        rename->gameObject()->AddComponent<rt::Button>();
        CreateTemplateLabel("Text", rename, {170, 90}, {0, 0}, 32, rt::Color{1, 1, 1, 1})->SetText(LocalString("380201"));
        CreateTemplateLabel("TextUID", frame.board, {680, 50}, {0, -190}, 30, ink);
        CreateTemplateLabel("TextVersion", frame.board, {680, 50}, {0, -250}, 30, ink);
        rt::RectTransform* support = rect("TextSupport", {0, -340}, {300, 70});
        // A fully transparent image gives the button a 300 by 70 area to press without drawing
        // anything behind the words.
        support->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 0};
        support->gameObject()->AddComponent<rt::Button>();
        // The label is a child called "Text", so the button is found at "Board/TextSupport" and
        // its words at "Board/TextSupport/Text".
        CreateTemplateLabel("Text", support, {300, 70}, {0, 0}, 34, rt::Color{0.2f, 0.4f, 0.8f, 1});
        rt::RectTransform* close = rect("ButtonX", {320, 390}, {90, 90});
        close->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("ui_button_close");
        close->gameObject()->AddComponent<rt::Button>();
        frame.Bind(*root->gameObject()->AddComponent<PopupSettings>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
