// The game's message box: a title, a text and one button or a pair of buttons labelled from the
// string table. The caller arms it after Show<PopupCommon>(), since Show clears its actions and
// resets its title.
#pragma once

#include <functional>
#include <string>

#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class Text;
}  // namespace rt

namespace Brimlet {

class PopupCommon : public AnimatorPopup {
public:
    enum class E_Button { NONE = 0, OK = 1, RETRY = 2, CANCEL_OK = 3, CANCEL_RETRY = 4, UPDATE = 5, NO_UPDATE = 6 };
    using Action = std::function<void()>;

    /// The string table row of the default title.
    static constexpr const char* kTitleId = "Notice";

    rt::Handle<rt::Text> textTitle;
    rt::Handle<rt::Text> descText;
    rt::Handle<rt::Button> buttonOne, buttonLeft, buttonRight;
    rt::Handle<rt::Text> textOne, textLeft, textRight;

    /// Binds the three buttons; the box stays loaded for the whole run.
    void BrimAwake() override;
    /// The animated show; then the three actions are cleared and the title is "Notice".
    void Show() override;
    /// The click sound, then an immediate close.
    void Hide() override;
    /// Hides at once; then the single action, else the left one, runs once.
    void AndroidBackButton() override;

    /// Layout and labels of `eButtonType`, with the single button's action.
    PopupCommon& Set(E_Button eButtonType, Action onOneButton);
    /// Layout and labels of `eButtonType`, with the pair's actions.
    PopupCommon& Set(E_Button eButtonType, Action onLeftButton, Action onRightButton);
    /// The message, then the OK button without an action.
    PopupCommon& Set(std::string strDesc);
    /// No buttons, and a close after `fCloseTime` seconds.
    PopupCommon& Set(float fCloseTime);
    /// The message only.
    PopupCommon& SetText(std::string str);
    void SetTitle(std::string str);
    void SetTitleWithId(const std::string& strId);

    void OneButton(std::string strText, Action onOneButton = nullptr);
    void OneButtonWithStringtable(const std::string& strStringtableID, Action onOneButton = nullptr);
    void TwoButton(std::string strText, Action onLeftButton, Action onRightButton);
    void TwoButtonWithStringtable(const std::string& strStringtableID, Action onLeftButton, Action onRightButton);

    void OnOneButton();
    void OnLeftButton();
    void OnRightButton();

    E_Button currentButton() const { return _eButtonCurrent; }

private:
    void SetLayout(E_Button eButtonType);
    /// Closes at once, then runs the action once.
    void Answer(Action& action);
    void StopCloseTimer();
    rt::Routine CloseAfter(float seconds);

    E_Button _eButtonCurrent = E_Button::NONE;
    Action _onOneButton, _onLeftButton, _onRightButton;
    /// The timed close; a reuse of the box cancels it, so it never closes the next message.
    rt::RoutineHandle closeTimer_;
};

/// The same message box from its own, larger template.
class PopupCommonLarge : public PopupCommon {};

/// Closes its popup (or runs a replacement action) when the player taps anywhere on it.
class AnywhereClosePopup : public rt::Component {
public:
    rt::Handle<AbstractPopup> popup;
    rt::Handle<rt::Button> buttonAnywhere;

    /// Binds the tap, once the template has set the fields.
    void Start() override;
    void ChangeExecuteMethod(std::function<void()> action) { _executeFunction = std::move(action); }
    /// The click sound, then the action; without one, the popup's own Hide.
    void OnClick();

private:
    std::function<void()> _executeFunction;
};

/// The text of a string table row in the current language (the table's placeholder for an
/// unknown id).
std::string LocalString(const std::string& strId);

/// "PopupCommon" and "PopupCommonLarge": the board with "Title", "Text" and the buttons
/// "ButtonOne", "ButtonLeft" and "ButtonRight", each with its "Label".
void RegisterPopupCommonTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
