// The popup where the player names their character. The name is cleaned before it is taken: it
// is shown inside marked-up lines and sent to the server, so it is trimmed, cut to a length and
// kept free of markup and control characters.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class InputField;
}  // namespace rt

namespace Brimlet {

class PopupChangeName : public AnimatorPopup {
public:
    /// The longest name, in characters.
    static constexpr int MAX_NAME_LENGTH = 12;

    rt::Handle<rt::Button> buttonApply;
    rt::Handle<rt::Button> buttonX;
    /// The name input.
    rt::Handle<rt::InputField> textName;

    void BrimAwake() override;
    /// A name left after cleaning becomes the player's; then the popup closes.
    void OnClickApply();
    /// The click sound, then the popup closes.
    void OnClickX();

    /// The name as it is taken: markup brackets, control characters and broken UTF-8 dropped,
    /// blanks trimmed at both ends, at most MAX_NAME_LENGTH characters. Empty: no name.
    static std::string CleanName(std::string_view strName);
};

/// The popup's template: the animated frame with the input "Board/InputName" and the buttons
/// "Board/ButtonApply" and "Board/ButtonX".
void RegisterPopupChangeNameTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
