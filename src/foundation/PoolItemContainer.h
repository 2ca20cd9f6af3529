// One pooled instance of a named template, with the local placement it had when it was made.
#pragma once

#include <memory>
#include <string>

#include "runtime/Math.h"
#include "runtime/Object.h"

namespace rt {
class GameObject;
}

namespace Brimlet {

class PoolGroup;

class PoolItemContainer : public std::enable_shared_from_this<PoolItemContainer> {
public:
    /// Makes a copy of the template that the resource registry gives for `prefabname_`, parked
    /// inactive under the group's container; an empty or unknown name leaves it without one.
    PoolItemContainer(PoolGroup* group_, const std::string& prefabname_);

    /// The object with its recorded local placement, activated; none when it is missing or gone.
    /// The parent is the caller's to change.
    rt::GameObject* GetItem();
    /// Deactivates the object, parks it under the group's container and hands this container
    /// back to the group.
    void Release();

private:
    friend class PoolGroup;

    rt::Handle<rt::GameObject> _gameobject;
    PoolGroup* _group;
    rt::Vec3 _originalPosition;
    rt::Vec3 _originalScale;
    rt::Quat _originalRotation;
    bool _bInGroup = false;  // listed among the group's free containers
};

}  // namespace Brimlet
