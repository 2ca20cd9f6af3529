/*
 * Builds interface objects in layers and binds buttons by path. MakeRect creates the placed
 * object, MakeImage and MakeText add a component to it, and MakeButton combines an image, a button
 * and a child label. Each builder returns the component it made, so callers can go on setting it
 * up.
 */
#include "characters/UiParts.h"

#include <string>

#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace Brimlet::ui_parts {

rt::RectTransform* MakeRect(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at) {
    rt::RectTransform* rect = rt::RectTransform::Create(std::string(name), parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

rt::Image* MakeImage(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, rt::Color colour) {
    auto* image = MakeRect(name, parent, size, at)->gameObject()->AddComponent<rt::Image>();
    image->color = colour;
    return image;
}

rt::Text* MakeText(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, int fontSize, rt::Color colour) {
    auto* text = MakeRect(name, parent, size, at)->gameObject()->AddComponent<rt::Text>();
    text->fontSize = fontSize;
    text->color = colour;
    text->alignment = rt::TextAlignment::MiddleCenter;
    // In MakeButton the label covers the whole button; if it took raycasts, it would catch the
    // taps meant for the button beneath.
    text->raycastTarget = false;
    return text;
}

rt::Button* MakeButton(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, rt::Color colour,
                       std::string_view label) {
    rt::Image* image = MakeImage(name, parent, size, at, colour);
    auto* button = image->gameObject()->AddComponent<rt::Button>();
    // A child of the image with the same size and no offset, which centres the text on the button.
    MakeText("Label", image->transform(), size, {0, 0}, 30, rt::Color::White())->SetText(std::string(label));
    return button;
}

rt::Handle<rt::Button> BindButton(const rt::GameObject& root, std::string_view path, std::function<void()> onClick) {
    // The handle is empty both when the path leads nowhere and when the object there has no
    // button; in either case `onClick` is dropped.
    rt::Handle<rt::Button> button = FindAt<rt::Button>(root, path);
    if (button) button->onClick.Subscribe(std::move(onClick));
    return button;
}

}  // namespace Brimlet::ui_parts
