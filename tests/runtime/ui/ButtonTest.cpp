/*
 * Sends simulated presses, taps and drags to buttons and toggles and checks the clicks, tints,
 * sprites and group state that result. The fixture puts one 100 by 50 button in the middle of a
 * canvas and counts its clicks, so most tests aim at (270, 480). Input goes through screen
 * positions rather than direct calls, which means that hit testing, groups and scroll views all
 * take part.
 */
#include "runtime/ui/Button.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/TapCheck.h"
#include "runtime/ui/Toggle.h"

namespace brimtest {
namespace {

using rt::Vec2;

class ButtonTest : public UiFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, as the canvas and image are made through its helpers.
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
        // The canvas measures 540 by 960, so position (0, 0) is the point (270, 480), and half of
        // the size goes to each side.
        image_ = MakeImage("Ok", canvas_->transform(), {0, 0}, {100, 50});  // 220..320, 455..505
        button_ = image_->gameObject()->AddComponent<rt::Button>();
        button_->onClick.Subscribe([this] { ++clicks_; });
    }

    rt::Color Tint() const { return image_->tint(); }

    rt::Canvas* canvas_ = nullptr;
    rt::Image* image_ = nullptr;
    rt::Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ButtonTest, ClicksOnReleaseInsideAfterAPressInside) {
    Press({270, 480});
    EXPECT_TRUE(button_->isPressed());
    EXPECT_EQ(Tint(), button_->pressedColor);
    EXPECT_EQ(clicks_, 0);
    Release({300, 490});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(Tint(), button_->normalColor);

    Press({270, 480});
    Release({10, 10});  // slid off before letting go
    Press({10, 10});
    Release({270, 480});  // pressed elsewhere
    // Still the one click from the first gesture: a press and its release must both land on the
    // button.
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(button_->isPressed());
}

TEST_F(ButtonTest, NotInteractableByItselfOrThroughAGroupIgnoresTaps) {
    button_->SetInteractable(false);
    EXPECT_EQ(Tint(), button_->disabledColor);
    Tap({270, 480});
    EXPECT_EQ(clicks_, 0);

    button_->SetInteractable(true);
    // The group sits on the canvas object, an ancestor of the button. The button's own flag is on
    // again by now, so the group alone blocks the tap.
    auto* group = canvas_->gameObject()->AddComponent<rt::CanvasGroup>();
    group->interactable = false;
    Tap({270, 480});
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(Tint(), button_->disabledColor);

    group->interactable = true;
    Tap({270, 480});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(Tint(), button_->normalColor);
}

TEST_F(ButtonTest, ATapCheckRefusesAButtonOffTheScreen) {
    EXPECT_TRUE(rt::CheckTap(*button_).pressable);
    // Slid below the bottom edge, as a bar slides out: the canvas would still hit it there.
    image_->rectTransform()->SetAnchoredPosition({0, -600});
    const rt::TapCheck check = rt::CheckTap(*button_);
    EXPECT_FALSE(check.pressable);
    EXPECT_EQ(check.why, "it is off the screen");
}

TEST_F(ButtonTest, SpriteSwapShowsThePressedAndDisabledSprites) {
    auto pressed = std::make_shared<rt::Sprite>();
    auto disabled = std::make_shared<rt::Sprite>();
    button_->transition = rt::Selectable::Transition::SpriteSwap;
    button_->pressedSprite = pressed;
    button_->disabledSprite = disabled;
    Press({270, 480});
    EXPECT_EQ(image_->activeSprite(), pressed);
    Release({270, 480});
    // No sprite is set for the normal state, so the swap falls back to none.
    EXPECT_EQ(image_->activeSprite(), nullptr);
    button_->SetInteractable(false);
    EXPECT_EQ(image_->activeSprite(), disabled);
}

TEST_F(ButtonTest, DraggingAScrollViewFromAButtonDoesNotClickIt) {
    rt::Image* view = MakeImage("View", canvas_->transform(), {0, 0}, {540, 960});
    auto* scroll = view->gameObject()->AddComponent<rt::ScrollRect>();
    // Content of 2000 in a view of 960 leaves room to scroll, so the drag has something to move.
    scroll->content = MakeRect("Content", view->transform(), {0, 0}, {540, 2000});
    // Passing true keeps the button where it is on screen, so the drag from (270, 480) still
    // begins on it.
    image_->transform()->SetParent(scroll->content.Get(), true);
    scroll->horizontal = false;
    // The pointer ends outside the button after 120 units. The scroll view takes over the gesture,
    // which also has to clear the pressed state.
    Drag({270, 480}, {270, 600}, 4);
    EXPECT_EQ(clicks_, 0);
    EXPECT_FALSE(button_->isPressed());
    EXPECT_NE(scroll->content->anchoredPosition().y, 0);
}

TEST_F(ButtonTest, TogglesFlipAndAGroupKeepsOneOn) {
    rt::ToggleGroup* group = canvas_->gameObject()->AddComponent<rt::ToggleGroup>();
    std::vector<rt::Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        rt::Image* box = MakeImage("T" + std::to_string(i), canvas_->transform(), {-150.0f + 150 * i, 300}, {100, 100});
        rt::Image* check = MakeImage("Check" + std::to_string(i), box->transform(), {0, 0}, {50, 50});
        // The check mark covers the middle of its box, where the taps land, and must not catch
        // them itself.
        check->raycastTarget = false;
        auto* t = box->gameObject()->AddComponent<rt::Toggle>();
        t->graphic = check;
        t->onValueChanged.Subscribe([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        // Sets the first toggle on before it joins the group, and silently, so the change log is
        // still empty when the taps start.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        toggles.push_back(t);
    }
    // Matches the boxes made above: 270 - 150 + 150i across and 480 + 300 = 780 up.
    auto at = [](int i) { return Vec2{120.0f + 150 * i, 780}; };
    Tap(at(1));
    // The toggle that goes off reports before the one that comes on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    Tap(at(1));  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    // Drawn looks at the last rendered frame, so the new state needs a frame before it shows.
    AdvanceFrames(1);
    EXPECT_EQ(Drawn("Check0"), nullptr);
    EXPECT_NE(Drawn("Check1"), nullptr);

    group->allowSwitchOff = true;
    Tap(at(1));
    EXPECT_FALSE(group->AnyTogglesOn());
    // Once out of the group, toggle 2 can be on together with toggle 0, and ActiveToggles no
    // longer lists it.
    toggles[2]->SetGroup(nullptr);
    toggles[2]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(toggles[2]->isOn());  // out of the group now
    EXPECT_EQ(group->ActiveToggles(), (std::vector<rt::Toggle*>{toggles[0]}));
}

}  // namespace
}  // namespace brimtest
