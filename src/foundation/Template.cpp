/*
 * Looks a registered template up in the asset loader at each Instantiate, not in Registered, so
 * such a template tests true whether or not the loader knows its name.
 */
#include "foundation/Template.h"

#include "runtime/GameObject.h"

namespace Brimlet {

Template Template::Registered(std::string name) {
    // Copied first, because name is moved from in the next statement.
    std::string key = name;
    return Template(std::move(name), [key](rt::Transform* parent) { return rt::AssetLoader::Current().Instantiate(key, parent); });
}

rt::GameObject* Template::Instantiate(rt::Transform* parent) const { return builder_ ? builder_(parent) : nullptr; }

}  // namespace Brimlet
