// The game's message box: a text with one button or a pair of buttons. The caller arms it
// after Show<PopupCommon>().
#pragma once

#include <functional>
#include <string>

#include "runtime/Object.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class Text;
}  // namespace rt

namespace Brimlet {

class PopupCommon : public AnimatorPopup {
public:
    rt::Handle<rt::Text> textDesc;
    rt::Handle<rt::Button> buttonOne, buttonLeft, buttonRight;

    /// Binds the three buttons; the box stays loaded for the whole run.
    void BrimAwake() override;
    /// The animated show; then the three actions are cleared.
    void Show() override;
    /// Hides at once; then the single action, else the left one, runs once.
    void AndroidBackButton() override;

    void OneButton(std::string strText, std::function<void()> onOneButton = nullptr);
    void TwoButton(std::string strText, std::function<void()> onLeftButton, std::function<void()> onRightButton);

    void OnOneButton();
    void OnLeftButton();
    void OnRightButton();

private:
    void Layout(bool pair);
    /// Closes at once, then runs the action once.
    void Answer(std::function<void()>& action);

    std::function<void()> _onOneButton, _onLeftButton, _onRightButton;
};

/// "PopupCommon": the board with the text "Text" and the buttons "ButtonOne", "ButtonLeft" and
/// "ButtonRight".
void RegisterPopupCommonTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
