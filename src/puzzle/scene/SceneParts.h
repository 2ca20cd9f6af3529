// Set-up helper of the puzzle scene's components: the object at a '/' path below a root.
#pragma once

#include <string_view>

#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"
#include "shop/FindChildComponent.h"

namespace Brimlet {

/// The object at `path` below `root`; none when absent.
inline rt::Handle<rt::GameObject> FindChildObject(rt::Transform* root, std::string_view path) {
    rt::Transform* at = root->Find(path);
    return at ? rt::Handle<rt::GameObject>(at->gameObject()) : rt::Handle<rt::GameObject>();
}

/// Sets an object active when it stands.
inline void SetActiveIf(const rt::Handle<rt::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace Brimlet
