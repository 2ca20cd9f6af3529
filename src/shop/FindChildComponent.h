// Set-up helper of the shop's templates: a component of the child at a '/' path.
#pragma once

#include <string_view>

#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"

namespace Brimlet {

/// The component T on the child at `path` below `root` (empty: `root` itself); none when absent.
template <class T>
rt::Handle<T> FindChildComponent(rt::Transform* root, std::string_view path) {
    rt::Transform* at = path.empty() ? root : root->Find(path);
    if (!at) return {};
    return rt::Handle<T>(at->gameObject()->GetComponent<T>());
}

}  // namespace Brimlet
