// Building blocks of the shop's templates: buttons, labels and pictures with stable names, so
// tests and players reach them the same way.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Math.h"

namespace rt {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace rt

namespace Brimlet {

rt::RectTransform* MakeRect(std::string_view name, rt::RectTransform* parent, rt::Vec2 size, rt::Vec2 at);
/// A button drawn with `sprite`.
rt::Button* MakeButton(std::string_view name, rt::RectTransform* parent, std::string_view sprite, rt::Vec2 size, rt::Vec2 at);
/// A centred label that lets taps through to what lies below.
rt::Text* MakeText(std::string_view name, rt::RectTransform* parent, rt::Vec2 size, rt::Vec2 at, int fontSize,
                   std::string text = {});
/// A white label on a coloured button face, centred at `at` of the button.
rt::Text* MakeButtonLabel(std::string_view name, rt::Button* button, rt::Vec2 size, rt::Vec2 at, int fontSize, std::string text = {});
rt::Image* MakeImage(std::string_view name, rt::RectTransform* parent, std::string_view sprite, rt::Vec2 size, rt::Vec2 at);
/// The full-screen dim layer "Bg" and the framed board "Board" of a popup without animation.
rt::RectTransform* MakeDimmedBoard(rt::RectTransform* root, rt::Vec2 boardSize);
/// The player's portrait "Slot/Portrait" at `at`, drawn at `scale`; the portrait slides from its
/// own place in the slot. Nothing when the portrait's template is not loaded.
void MakePlayerPortrait(rt::RectTransform* parent, rt::Vec2 at, float scale);

}  // namespace Brimlet
