// The lobby's settings popup: the music and sound switches, the player's id, the version, the
// player's name with a rename button, and the support mail. A new instance each time it opens,
// so the switches are read from the stored preferences on every open.
#pragma once

#include "runtime/Object.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class Text;
class Toggle;
}  // namespace rt

namespace Brimlet {

class PopupSettings : public AnimatorPopup {
public:
    // Found in the template.
    rt::Handle<rt::Toggle> toggleMusic, toggleSound;
    rt::Handle<rt::Text> textUID, textVersion, textUserName, textSupport;
    rt::Handle<rt::Button> buttonX, buttonChangeName;

    /// Binds the controls, fills the texts and applies the stored switches.
    void BrimAwake() override;
    /// Shows the popup with the player's name.
    void Show() override;

    void SetUserName();
    /// Off mutes the music and the jingles; stored as "bgm".
    void OnChangeMusic(bool bOn);
    /// Off mutes the sound effects; stored as "sfx".
    void OnChangeSound(bool bOn);
    /// Opens the name popup; the new name shows once it closes.
    void OnClickChangeName();
    void OnClickX();
    /// Opens the support mail; the support text is its button.
    void OnClickSupport();
};

/// The template "PopupSettings": the animated frame with the switches "Board/ToggleMusic" and
/// "Board/ToggleSound", the texts and the buttons "Board/ButtonX", "Board/ButtonChangeName" and
/// "Board/TextSupport".
void RegisterPopupSettingsTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
