/*
 * Indexes the scene's templates by name at set-up and answers lookups with a copy, or with an
 * empty Template for an unknown name.
 */
#include "foundation/ResourceManager.h"

#include "foundation/Debug.h"

namespace Brimlet {

void ResourceManager::BrimAwake() {
    SingletonForGameObject::BrimAwake();
    // A duplicate component's Awake re-runs this on the registered instance; without the clear,
    // each name would then be logged as repeated.
    _dicGameObject.clear();
    for (const Template& t : resourceList) {
        if (!_dicGameObject.emplace(t.name(), t).second)
            Debug::LogError("ResourceManager: the template name " + t.name() + " is registered twice; the first is kept");
    }
}

Template ResourceManager::Get(std::string_view name) const {
    auto it = _dicGameObject.find(name);
    return it == _dicGameObject.end() ? Template() : it->second;
}

}  // namespace Brimlet
