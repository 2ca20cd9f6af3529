/*
 * Builds and runs a reusable message box with a title, a text and one, two or no buttons. The
 * template builder lays down the widget tree, BrimAwake finds the widgets by path, and the Set
 * family picks text, callbacks and visible buttons. Show has to come before Set or SetTitle,
 * because it clears the callbacks and resets the title. A tap goes through Answer, which hides the
 * box and then runs the callback; Set with a time closes it through a routine instead.
 * AnywhereClosePopup is a separate component whose button closes a popup.
 */
#include "ui/PopupCommon.h"

#include <utility>

#include "foundation/YieldInstructionCache.h"
#include "runtime/GameObject.h"
#include "foundation/Debug.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {
namespace {

rt::Handle<rt::Text> FindText(const rt::GameObject& root, const char* path) {
    rt::Transform* t = root.transform()->Find(path);
    return t ? t->gameObject()->GetComponent<rt::Text>() : nullptr;
}

// A missing object or button gives an empty handle and drops onClick; the helpers below skip empty
// handles, so a box without some of its widgets still works.
rt::Handle<rt::Button> BindButton(const rt::GameObject& root, const char* path, std::function<void()> onClick) {
    rt::Transform* t = root.transform()->Find(path);
    rt::Button* button = t ? t->gameObject()->GetComponent<rt::Button>() : nullptr;
    if (button) button->onClick.Subscribe(std::move(onClick));
    return button;
}

void SetLabel(const rt::Handle<rt::Text>& label, const char* strId) {
    if (label) label->SetText(LocalString(strId));
}

void Activate(const rt::Handle<rt::Button>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

rt::Text* MakeLabel(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, int fontSize) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* text = rect->gameObject()->AddComponent<rt::Text>();
    text->alignment = rt::TextAlignment::MiddleCenter;
    text->fontSize = fontSize;
    text->raycastTarget = false;  // taps reach the button below
    return text;
}

void MakeButton(const char* name, rt::Transform* parent, rt::Vec2 at) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetSizeDelta({200, 80});
    rect->SetAnchoredPosition(at);
    auto* face = rect->gameObject()->AddComponent<rt::Image>();
    face->sprite = rt::AssetLoader::Current().LoadSprite("ui_button_green");
    face->type = rt::Image::Type::Sliced;
    rect->gameObject()->AddComponent<rt::Button>();
    MakeLabel("Label", rect, {200, 80}, {0, 0}, 32);
}

// Captures `name` as a bare pointer, so the text must outlive the builder; string literals do. A
// board height of 440 puts the title at y 170 and the buttons at -150.
rt::TemplateBuilder MessageBoxBuilder(const char* name, rt::Vec2 boardSize, bool large) {
    return [name, boardSize, large](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot(name, parent);
        // The tree first: the popup binds its widgets when it is added.
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, boardSize);
        rt::RectTransform* board = frame.board;
        const float top = boardSize.y / 2, bottom = -boardSize.y / 2;
        const rt::Color ink{0.25f, 0.18f, 0.12f, 1};
        MakeLabel("Title", board, {boardSize.x - 60, 60}, {0, top - 50}, 36)->color = ink;
        MakeLabel("Text", board, {boardSize.x - 60, boardSize.y - 220}, {0, 10}, 28)->color = ink;
        // ButtonOne overlaps the pair, and SetLayout decides which of them show. The pair sits 230
        // apart at 200 wide, leaving a gap of 30.
        MakeButton("ButtonOne", board, {0, bottom + 70});
        MakeButton("ButtonLeft", board, {-115, bottom + 70});
        MakeButton("ButtonRight", board, {115, bottom + 70});
        PopupCommon* popup = large ? root->gameObject()->AddComponent<PopupCommonLarge>()
                                   : root->gameObject()->AddComponent<PopupCommon>();
        frame.Bind(*popup);
        return root->gameObject();
    };
}

}  // namespace

std::string LocalString(const std::string& strId) {
    // Without a TableManager the id itself becomes the text, so a box can still appear before one
    // exists.
    if (!TableManager::HasInstance()) return strId;
    return TableManager::Instance()->GetstringtableRow(strId)->GetLocalString();
}

void PopupCommon::BrimAwake() {
    const rt::Handle<PopupCommon> self(this);
    buttonOne = BindButton(*gameObject(), "Board/ButtonOne", [self] {
        if (self) self->OnOneButton();
    });
    buttonLeft = BindButton(*gameObject(), "Board/ButtonLeft", [self] {
        if (self) self->OnLeftButton();
    });
    buttonRight = BindButton(*gameObject(), "Board/ButtonRight", [self] {
        if (self) self->OnRightButton();
    });
    textTitle = FindText(*gameObject(), "Board/Title");
    descText = FindText(*gameObject(), "Board/Text");
    textOne = FindText(*gameObject(), "Board/ButtonOne/Label");
    textLeft = FindText(*gameObject(), "Board/ButtonLeft/Label");
    textRight = FindText(*gameObject(), "Board/ButtonRight/Label");
    // The box is kept for the next showing, so Show must wipe what the last one left.
    destroyAfterUse = false;
}

void PopupCommon::Show() {
    // A countdown left from the last showing would close this one.
    StopCloseTimer();
    AnimatorPopup::Show();
    _onOneButton = _onLeftButton = _onRightButton = nullptr;
    SetTitleWithId(kTitleId);
}

// A close by the timer ends here too and so plays the click; Answer calls HideImmediately
// directly, because the button handlers have already played it.
void PopupCommon::Hide() {
    PlayButtonClick();
    HideImmediately();
}

// The string ids pick the labels: CANCEL_RETRY gives "2" on the left and "3" on the right,
// NO_UPDATE gives "7" and "270011". NONE leaves the labels alone.
void PopupCommon::SetLayout(E_Button eButtonType) {
    switch (eButtonType) {
        case E_Button::NONE:
            Activate(buttonOne, false);
            Activate(buttonLeft, false);
            Activate(buttonRight, false);
            return;
        case E_Button::OK:
        case E_Button::RETRY:
        case E_Button::UPDATE:
            Activate(buttonOne, true);
            Activate(buttonLeft, false);
            Activate(buttonRight, false);
            SetLabel(textOne, eButtonType == E_Button::OK ? "1" : eButtonType == E_Button::RETRY ? "3" : "270011");
            return;
        case E_Button::CANCEL_OK:
        case E_Button::CANCEL_RETRY:
        case E_Button::NO_UPDATE:
            Activate(buttonOne, false);
            Activate(buttonLeft, true);
            Activate(buttonRight, true);
            SetLabel(textLeft, eButtonType == E_Button::NO_UPDATE ? "7" : "2");
            SetLabel(textRight, eButtonType == E_Button::CANCEL_OK ? "1" : eButtonType == E_Button::CANCEL_RETRY ? "3" : "270011");
            return;
    }
    // Reached only by a value with no case above, as each case returns; the buttons stay as they
    // were.
    Debug::LogError("PopupCommon: unknown button layout " + std::to_string(static_cast<int>(eButtonType)));
}

PopupCommon& PopupCommon::Set(E_Button eButtonType, Action onOneButton) {
    StopCloseTimer();
    _eButtonCurrent = eButtonType;
    _onOneButton = std::move(onOneButton);
    SetLayout(eButtonType);
    return *this;
}

// Leaves _onOneButton as it is, and AndroidBackButton prefers that one, so a two-button box relies
// on the clearing in Show.
PopupCommon& PopupCommon::Set(E_Button eButtonType, Action onLeftButton, Action onRightButton) {
    StopCloseTimer();
    _eButtonCurrent = eButtonType;
    _onLeftButton = std::move(onLeftButton);
    _onRightButton = std::move(onRightButton);
    SetLayout(eButtonType);
    return *this;
}

PopupCommon& PopupCommon::Set(std::string strDesc) {
    SetText(std::move(strDesc));
    // No callback: a tap then only closes the box.
    return Set(E_Button::OK, nullptr);
}

PopupCommon& PopupCommon::Set(float fCloseTime) {
    // Has to come first, because this Set stops a running countdown; after StartRoutine it would
    // stop the new one.
    Set(E_Button::NONE, nullptr);
    closeTimer_ = StartRoutine(CloseAfter(fCloseTime));
    return *this;
}

rt::Routine PopupCommon::CloseAfter(float seconds) {
    co_await YieldInstructionCache::WaitForSeconds(seconds);
    // Forgotten before Hide, so that nothing later tries to stop a routine whose wait is already
    // over.
    closeTimer_ = {};
    Hide();
}

void PopupCommon::StopCloseTimer() {
    if (closeTimer_) StopRoutine(closeTimer_);
    closeTimer_ = {};
}

PopupCommon& PopupCommon::SetText(std::string str) {
    if (descText) descText->SetText(std::move(str));
    return *this;
}

void PopupCommon::SetTitle(std::string str) {
    if (textTitle) textTitle->SetText(std::move(str));
}

void PopupCommon::SetTitleWithId(const std::string& strId) { SetTitle(LocalString(strId)); }

void PopupCommon::OneButton(std::string strText, Action onOneButton) {
    Set(E_Button::OK, std::move(onOneButton));
    SetText(std::move(strText));
}

void PopupCommon::OneButtonWithStringtable(const std::string& strStringtableID, Action onOneButton) {
    OneButton(LocalString(strStringtableID), std::move(onOneButton));
}

void PopupCommon::TwoButton(std::string strText, Action onLeftButton, Action onRightButton) {
    Set(E_Button::CANCEL_OK, std::move(onLeftButton), std::move(onRightButton));
    SetText(std::move(strText));
}

void PopupCommon::TwoButtonWithStringtable(const std::string& strStringtableID, Action onLeftButton, Action onRightButton) {
    TwoButton(LocalString(strStringtableID), std::move(onLeftButton), std::move(onRightButton));
}

// `action` refers to one of the callback members. Hiding comes first, so that a callback may show
// this same box again without it being closed afterwards. The member is emptied before the call,
// so callbacks set by that new showing survive and a second tap runs nothing.
void PopupCommon::Answer(Action& action) {
    StopCloseTimer();
    HideImmediately();
    if (auto run = std::exchange(action, nullptr)) run();
}

void PopupCommon::OnOneButton() {
    PlayButtonClick();
    Answer(_onOneButton);
}

void PopupCommon::OnLeftButton() {
    PlayButtonClick();
    Answer(_onLeftButton);
}

void PopupCommon::OnRightButton() {
    PlayButtonClick();
    Answer(_onRightButton);
}

// Back counts as the single button, or as the left one when no single callback is set; with
// neither it only closes the box.
void PopupCommon::AndroidBackButton() { Answer(_onOneButton ? _onOneButton : _onLeftButton); }

void AnywhereClosePopup::Start() {
    const rt::Handle<AnywhereClosePopup> self(this);
    if (buttonAnywhere) buttonAnywhere->onClick.Subscribe([self] {
        if (self) self->OnClick();
    });
}

void AnywhereClosePopup::OnClick() {
    PlayButtonClick();
    // The default is made at the first click and kept, holding the popup that was set at that
    // time.
    if (!_executeFunction) {
        const rt::Handle<AbstractPopup> target = popup;
        _executeFunction = [target] {
            if (target) target->Hide();
        };
    }
    _executeFunction();
}

void RegisterPopupCommonTemplate(rt::AssetLoader& loader) {
    // The last argument must match the class: true makes the builder add PopupCommonLarge, false
    // PopupCommon.
    RegisterPopupTemplate<PopupCommon>(loader, MessageBoxBuilder("PopupCommon", {500, 440}, false));
    RegisterPopupTemplate<PopupCommonLarge>(loader, MessageBoxBuilder("PopupCommonLarge", {520, 760}, true));
}

}  // namespace Brimlet
