/*
 * Taps, types and presses keys on a text field and checks its committed text, its label, its
 * placeholder and the events it raises. Input goes through the backend and takes effect only as
 * frames advance, which the Type and Key helpers see to. The subscriptions made in SetUp gather
 * every change and every finished edit in order.
 */
#include "runtime/ui/InputField.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/ui/Text.h"

namespace brimtest {
namespace {

class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        rt::Canvas* canvas = MakeCanvas();
        rt::Image* box = MakeImage("Name", canvas->transform(), {0, 0}, {300, 60});  // 120..420, 450..510
        label_ = MakeRect("Label", box->transform(), {0, 0}, {300, 60})->gameObject()->AddComponent<rt::Text>();
        hint_ = MakeImage("Hint", box->transform(), {0, 0}, {300, 60});
        // Both lie over the box at its full size, so as raycast targets they would be hit in its
        // place.
        label_->raycastTarget = hint_->raycastTarget = false;
        field_ = box->gameObject()->AddComponent<rt::InputField>();
        field_->textComponent = label_;
        field_->placeholder = hint_;
        field_->onValueChanged.Subscribe([this](const std::string& t) { values_.push_back(t); });
        field_->onEndEdit.Subscribe([this](const std::string& t) { ended_.push_back(t); });
    }

    void Type(const std::string& utf8) {
        backend().TypeText(utf8);
        AdvanceFrames(1);
    }
    void Key(rt::KeyCode key) {
        backend().PressKey(key);
        AdvanceFrames(2);
    }

    rt::Text* label_ = nullptr;
    rt::Image* hint_ = nullptr;
    rt::InputField* field_ = nullptr;
    std::vector<std::string> values_, ended_;
};

TEST_F(InputFieldTest, TypesAfterATapWithCompositionShownUntilCommitted) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field_->text(), "");
    Tap({270, 480});
    ASSERT_TRUE(field_->isFocused());

    Type("안녕");
    // Text still being composed shows in the label, but is neither part of text() nor reported as
    // a change.
    engine().input().SetComposition("하");
    AdvanceFrames(1);
    EXPECT_EQ(field_->text(), "안녕");
    EXPECT_EQ(label_->text(), "안녕하");
    EXPECT_FALSE(hint_->enabled());
    ASSERT_NE(engine().graphics().drawList().FindText("안녕하"), nullptr);

    // The composition is cleared before its result is typed; otherwise the label would hold the
    // syllable twice.
    engine().input().SetComposition("");
    Type("하");
    // Backspace removes one whole character, here three bytes of UTF-8.
    Key(rt::KeyCode::Backspace);
    EXPECT_EQ(values_, (std::vector<std::string>{"안녕", "안녕하", "안녕"}));
    Key(rt::KeyCode::Return);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ended_, (std::vector<std::string>{"안녕"}));
}

TEST_F(InputFieldTest, LimitCutsByCharactersAndAPressElsewhereEndsTheEdit) {
    field_->characterLimit = 3;
    Tap({270, 480});
    // Six letters of two bytes each: cutting at three bytes instead of three characters would
    // split the second one.
    Type("Привет");
    EXPECT_EQ(field_->text(), "При");
    // The press alone ends the edit; no release is needed.
    Press({10, 10});
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ended_, (std::vector<std::string>{"При"}));
    field_->SetText("");
    AdvanceFrames(1);
    EXPECT_TRUE(hint_->enabled());

    field_->SetInteractable(false);
    Tap({270, 480});
    EXPECT_FALSE(field_->isFocused());
}

}  // namespace
}  // namespace brimtest
