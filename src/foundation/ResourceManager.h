// The registry of object templates by name, filled from the list its scene gives it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "foundation/Template.h"

namespace Brimlet {

class ResourceManager : public SingletonForGameObject<ResourceManager> {
public:
    /// `resourceList`: the templates its scene sets, registered at set-up.
    explicit ResourceManager(std::vector<Template> resourceList_ = {}) : resourceList(std::move(resourceList_)) {}

    /// The base set-up, then the registry from `resourceList`; a repeated name keeps the first
    /// template and logs an error.
    void BrimAwake() override;

    /// The template registered under the name, or none.
    Template Get(std::string_view name) const;

    std::vector<Template> resourceList;

private:
    std::map<std::string, Template, std::less<>> _dicGameObject;
};

}  // namespace Brimlet
