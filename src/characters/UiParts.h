// Small builders for this subsystem's interface templates: labels, images and buttons under a
// parent, and the binding of a named button to a handler that checks its owner is alive.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/Color.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace rt {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace rt

namespace Brimlet::ui_parts {

rt::RectTransform* MakeRect(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at);
rt::Image* MakeImage(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, rt::Color colour);
/// A label that lets taps through to what is under it.
rt::Text* MakeText(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, int fontSize, rt::Color colour);
/// A coloured button with a centred label "Label".
rt::Button* MakeButton(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, rt::Color colour,
                       std::string_view label);
/// The button at `path` under `root`, its clicks calling `onClick`; none when it is missing.
rt::Handle<rt::Button> BindButton(const rt::GameObject& root, std::string_view path, std::function<void()> onClick);
/// The component at `path` under `root`; none when it is missing.
template <class T>
rt::Handle<T> FindAt(const rt::GameObject& root, std::string_view path);

}  // namespace Brimlet::ui_parts

#include "runtime/GameObject.h"
#include "runtime/Transform.h"

template <class T>
rt::Handle<T> Brimlet::ui_parts::FindAt(const rt::GameObject& root, std::string_view path) {
    rt::Transform* t = root.transform()->Find(path);
    return rt::Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}
