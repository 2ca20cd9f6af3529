/*
 * Holds the edited string and mirrors it, with the input method's pending composition, into a
 * label and a placeholder. While focused, Update turns each frame's input into a new string and
 * hands it to SetText, the one place where the text changes. Focus starts with ActivateInputField
 * and ends through DeactivateInputField, which reports the final text.
 */
#include "runtime/ui/InputField.h"

#include "runtime/Engine.h"
#include "runtime/text/Utf8.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace rt {

void InputField::SetText(std::string text) {
    // The cut is made on code points, so a multi-byte character is never split. At the limit,
    // further typing yields the same text and raises no event.
    if (characterLimit > 0) {
        std::u32string points = DecodeUtf8(text);
        if (points.size() > static_cast<size_t>(characterLimit)) {
            points.resize(static_cast<size_t>(characterLimit));
            text = EncodeUtf8(points);
        }
    }
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged.Raise(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls back in cannot raise onEndEdit twice.
    focused_ = false;
    Show();
    onEndEdit.Raise(text_);
}

void InputField::Start() { Show(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

bool InputField::PressedElsewhere() const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    const Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    for (const Touch& t : Engine::Current().input().touches())
        if (t.phase == TouchPhase::Began &&
            !(rect && rect->ContainsScreenPoint(t.position, canvas ? canvas->eventCamera() : nullptr)))
            return true;
    return false;
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable() || PressedElsewhere()) {
        DeactivateInputField();
        return;
    }
    const InputState& input = Engine::Current().input();
    std::string edited = text_;
    if (input.GetKeyDown(KeyCode::Backspace) && !edited.empty()) {
        std::u32string points = DecodeUtf8(edited);
        points.pop_back();
        edited = EncodeUtf8(points);
    }
    edited += input.inputString();
    SetText(std::move(edited));
    // SetText returns early on unchanged text, so a composition that changed alone needs its own
    // refresh.
    if (input.compositionString() != shownComposition_) Show();
    // Comes last, so text typed in the same frame is part of what onEndEdit reports.
    if (input.GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::Show() {
    const std::string& composition = focused_ ? Engine::Current().input().compositionString() : std::string();
    shownComposition_ = composition;
    if (Text* label = textComponent.Get()) label->SetText(text_ + composition);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty() && composition.empty());
}

}  // namespace rt
