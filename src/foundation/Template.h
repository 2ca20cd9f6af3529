// A template of an object tree (what an engine would call a prefab): a builder under a name.
// Instances are built by code, so every layout can be read and tested.
#pragma once

#include <string>
#include <string_view>

#include "runtime/assets/AssetLoader.h"

namespace rt {
class GameObject;
class Transform;
}  // namespace rt

namespace Brimlet {

class Template {
public:
    Template() = default;
    Template(std::string name, rt::TemplateBuilder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
    /// The template registered with the engine's asset loader under `name`.
    static Template Registered(std::string name);

    /// The template's object name.
    const std::string& name() const { return name_; }
    /// False for no template.
    explicit operator bool() const { return static_cast<bool>(builder_); }

    /// A new copy under `parent` (nullptr: a root of the active scene); none for no template.
    rt::GameObject* Instantiate(rt::Transform* parent = nullptr) const;

private:
    std::string name_;
    rt::TemplateBuilder builder_;
};

}  // namespace Brimlet
