#include "ui/PopupCommon.h"

#include <utility>

#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {
namespace {

rt::Handle<rt::Button> BindButton(const rt::GameObject& root, const char* path, std::function<void()> onClick) {
    rt::Transform* t = root.transform()->Find(path);
    rt::Button* button = t ? t->gameObject()->GetComponent<rt::Button>() : nullptr;
    if (button) button->onClick.Subscribe(std::move(onClick));
    return button;
}

rt::Button* MakeButton(const char* name, const char* label, rt::Transform* parent, rt::Vec2 at) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetSizeDelta({240, 90});
    rect->SetAnchoredPosition(at);
    rect->gameObject()->AddComponent<rt::Image>()->color = {0.30f, 0.62f, 0.36f, 1};
    auto* button = rect->gameObject()->AddComponent<rt::Button>();
    rt::RectTransform* text = rt::RectTransform::Create("Label", rect);
    text->SetAnchors({0, 0}, {1, 1});
    text->SetSizeDelta({0, 0});
    auto* t = text->gameObject()->AddComponent<rt::Text>();
    t->SetText(label);
    t->alignment = rt::TextAlignment::MiddleCenter;
    return button;
}

}  // namespace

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
    if (rt::Transform* t = transform()->Find("Board/Text")) textDesc = t->gameObject()->GetComponent<rt::Text>();
    destroyAfterUse = false;
}

void PopupCommon::Show() {
    AnimatorPopup::Show();
    _onOneButton = _onLeftButton = _onRightButton = nullptr;
}

void PopupCommon::Layout(bool pair) {
    if (buttonOne) buttonOne->gameObject()->SetActive(!pair);
    if (buttonLeft) buttonLeft->gameObject()->SetActive(pair);
    if (buttonRight) buttonRight->gameObject()->SetActive(pair);
}

void PopupCommon::OneButton(std::string strText, std::function<void()> onOneButton) {
    Layout(false);
    _onOneButton = std::move(onOneButton);
    if (textDesc) textDesc->SetText(std::move(strText));
}

void PopupCommon::TwoButton(std::string strText, std::function<void()> onLeftButton, std::function<void()> onRightButton) {
    Layout(true);
    _onLeftButton = std::move(onLeftButton);
    _onRightButton = std::move(onRightButton);
    if (textDesc) textDesc->SetText(std::move(strText));
}

void PopupCommon::Answer(std::function<void()>& action) {
    HideImmediately();
    if (auto run = std::exchange(action, nullptr)) run();
}

void PopupCommon::OnOneButton() { Answer(_onOneButton); }
void PopupCommon::OnLeftButton() { Answer(_onLeftButton); }
void PopupCommon::OnRightButton() { Answer(_onRightButton); }

void PopupCommon::AndroidBackButton() { Answer(_onOneButton ? _onOneButton : _onLeftButton); }

void RegisterPopupCommonTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupCommon>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupCommon", parent);
        // The tree first: the popup binds its buttons when it is added.
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {720, 520});
        rt::RectTransform* board = frame.board;
        rt::RectTransform* text = rt::RectTransform::Create("Text", board);
        text->SetSizeDelta({640, 260});
        text->SetAnchoredPosition({0, 80});
        auto* desc = text->gameObject()->AddComponent<rt::Text>();
        desc->alignment = rt::TextAlignment::MiddleCenter;
        MakeButton("ButtonOne", "OK", board, {0, -170});
        MakeButton("ButtonLeft", "Cancel", board, {-150, -170});
        MakeButton("ButtonRight", "OK", board, {150, -170});
        auto* popup = root->gameObject()->AddComponent<PopupCommon>();
        frame.Bind(*popup);
        return root->gameObject();
    });
}

}  // namespace Brimlet
