// A text entry box: a tap focuses it, then typed text (committed input-method text included) is
// added at the end, the input method's composition shows after it until committed, Backspace
// removes the last character and Return or a press elsewhere ends the edit.
#pragma once

#include <string>

#include "runtime/Event.h"
#include "runtime/ui/Selectable.h"

namespace rt {

class Graphic;
class Text;

class InputField : public Selectable, public PointerClickHandler {
public:
    Handle<Text> textComponent;  ///< shows the text being edited
    Handle<Graphic> placeholder; ///< shown while there is no text
    int characterLimit = 0;      ///< characters (code points); 0: no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the limit) and raises onValueChanged when it changed.
    void SetText(std::string text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Show();
    bool PressedElsewhere() const;

    std::string text_;
    std::string shownComposition_;
    bool focused_ = false;
};

}  // namespace rt
