/*
 * Builds the small interface objects from which the shop templates are put together. The helpers
 * stack: MakeImage and MakeText start from MakeRect, MakeButton adds a Button to an image, and
 * MakeButtonLabel recolours a text. Sprites and templates come from the current AssetLoader, so
 * one must be in place before pictures are made.
 */
#include "shop/ShopWidgets.h"

#include <utility>

#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

rt::RectTransform* MakeRect(std::string_view name, rt::RectTransform* parent, rt::Vec2 size, rt::Vec2 at) {
    rt::RectTransform* rect = rt::RectTransform::Create(std::string(name), parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

rt::Image* MakeImage(std::string_view name, rt::RectTransform* parent, std::string_view sprite, rt::Vec2 size, rt::Vec2 at) {
    auto* image = MakeRect(name, parent, size, at)->gameObject()->AddComponent<rt::Image>();
    image->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
    return image;
}

rt::Button* MakeButton(std::string_view name, rt::RectTransform* parent, std::string_view sprite, rt::Vec2 size, rt::Vec2 at) {
    return MakeImage(name, parent, sprite, size, at)->gameObject()->AddComponent<rt::Button>();
}

rt::Text* MakeText(std::string_view name, rt::RectTransform* parent, rt::Vec2 size, rt::Vec2 at, int fontSize, std::string text) {
    auto* label = MakeRect(name, parent, size, at)->gameObject()->AddComponent<rt::Text>();
    label->fontSize = fontSize;
    label->alignment = rt::TextAlignment::MiddleCenter;
    // The brown default for text on a board; MakeButtonLabel overwrites it with white after this
    // function returns.
    label->color = {0.36f, 0.25f, 0.2f, 1};
    label->raycastTarget = false;  // taps go to the button below
    label->SetText(std::move(text));
    return label;
}

rt::Text* MakeButtonLabel(std::string_view name, rt::Button* button, rt::Vec2 size, rt::Vec2 at, int fontSize, std::string text) {
    // The cast is unchecked, so the button must sit on a RectTransform, as those from MakeButton
    // do.
    rt::Text* label = MakeText(name, static_cast<rt::RectTransform*>(button->transform()), size, at, fontSize, std::move(text));
    label->color = rt::Color::White();
    return label;
}

rt::RectTransform* MakeDimmedBoard(rt::RectTransform* root, rt::Vec2 boardSize) {
    rt::RectTransform* bg = rt::RectTransform::Create("Bg", root);
    // Anchored to all corners with a size delta of zero, the layer takes exactly the size of root.
    // It is created before the board, so the board is the later sibling.
    bg->SetAnchors({0, 0}, {1, 1});
    bg->SetSizeDelta({0, 0});
    bg->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("ui_dim");
    rt::Image* frame = MakeImage("Board", root, "ui_frame", boardSize, {0, 0});
    frame->type = rt::Image::Type::Sliced;
    // The scale sits on the returned board, so whatever a popup places under it is scaled too and
    // is laid out in unscaled board units.
    frame->transform()->SetLocalScale({kPopupBoardScale, kPopupBoardScale, 1});
    return static_cast<rt::RectTransform*>(frame->transform());
}

void MakePlayerPortrait(rt::RectTransform* parent, rt::Vec2 at, float scale) {
    // The characters' template of the player's own face.
    constexpr const char* kPortraitTemplate = "Me";
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    // Tested before the slot is made, so a missing template leaves no empty slot behind.
    if (!loader.HasTemplate(kPortraitTemplate)) return;
    rt::RectTransform* slot = MakeRect("Slot", parent, {220, 260}, at);
    slot->SetLocalScale({scale, scale, 1});
    // The instance is renamed so that it is found as "Slot/Portrait" whatever name the template
    // gave it.
    if (rt::GameObject* portrait = loader.Instantiate(kPortraitTemplate, slot)) portrait->SetName("Portrait");
}

}  // namespace Brimlet
