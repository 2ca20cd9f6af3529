// Popups are templates: a builder per popup class, registered under the class's simple name by
// the registration function of the subsystem that owns the popup, and checked at start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Color.h"
#include "runtime/GameObject.h"
#include "runtime/Math.h"
#include "runtime/assets/AssetLoader.h"
#include "ui/PopupClassName.h"

namespace rt {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace rt

namespace Brimlet {

class AnimatorPopup;

namespace detail {
using PopupCheck = bool (*)(const rt::GameObject&);
void DeclarePopupClass(std::string name, PopupCheck check);
}  // namespace detail

/// Registers `builder` as the template of popup class T and declares T for the start-up check.
template <class T>
void RegisterPopupTemplate(rt::AssetLoader& loader, rt::TemplateBuilder builder) {
    std::string name(PopupClassName<T>());
    detail::DeclarePopupClass(name, [](const rt::GameObject& go) { return go.GetComponent<T>() != nullptr; });
    loader.RegisterTemplate(std::move(name), std::move(builder));
}

/// Builds every declared popup's template once and logs each class whose template is missing,
/// lacks the class's component on its root, or would be visible before it is shown. Gives the
/// names of those classes.
std::vector<std::string> CheckPopupTemplates(rt::AssetLoader& loader);
/// The class names of every declared popup, in the order they were declared.
std::vector<std::string> DeclaredPopupClasses();

/// The scale of a popup's board on the interface canvas: boards are laid out in units two thirds
/// of the canvas's, so their labels read at a phone's size on a laptop's window too.
inline constexpr float kPopupBoardScale = 4.0f / 3.0f;

/// A popup's root: full screen, inactive until shown.
rt::RectTransform* CreatePopupRoot(std::string_view name, rt::Transform* parent);
/// The frame of an animated popup: the dimmed background "Bg" that takes every touch, and the
/// framed board "Board", drawn at kPopupBoardScale, whose animator plays the scale in and out.
struct AnimatorPopupFrame {
    rt::RectTransform* board = nullptr;
    rt::Image* imageBg = nullptr;
    rt::Animator* animatorRoot = nullptr;
    /// Gives the popup its background and animator.
    void Bind(AnimatorPopup& popup) const;
};
AnimatorPopupFrame BuildAnimatorPopupFrame(rt::RectTransform* root, rt::Vec2 boardSize);

/// A centred label of a template; taps pass through it to what lies below.
rt::Text* CreateTemplateLabel(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, int fontSize,
                              rt::Color colour);

/// The templates of this subsystem: the input cover, the message boxes and the effect holders.
void RegisterUiTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
