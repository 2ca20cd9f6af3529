// The labelled button of the guide popups (the level tutorial, how to play).
#pragma once

#include <string>
#include <string_view>

#include "runtime/Color.h"
#include "runtime/Math.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

// Builds a guide button from its rectangle up: the position and size, the green picture, a white
// label as large as the button, and the button component last. The caller passes the finished
// text, as no translation happens here, and subscribes to clicks on the returned button.
inline rt::Button* CreateGuideButton(std::string_view name, rt::Transform* parent, rt::Vec2 at, rt::Vec2 size, const std::string& label) {
    rt::RectTransform* rect = rt::RectTransform::Create(std::string(name), parent);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    rect->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("ui_button_green");
    CreateTemplateLabel("Text", rect, size, {0, 0}, 44, rt::Color{1, 1, 1, 1})->SetText(label);
    return rect->gameObject()->AddComponent<rt::Button>();
}

}  // namespace Brimlet
