// A named group of pooled visuals: made ahead when filled, and grown by a fixed step when it
// runs dry. Owned by a scene pool manager, under whose transform its container object sits.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "foundation/PoolItemContainer.h"
#include "runtime/Object.h"

namespace rt {
class Component;
class GameObject;
}  // namespace rt

namespace Brimlet {

class PoolGroup {
public:
    /// Makes the container object under the manager's transform.
    explicit PoolGroup(rt::Component* manager);

    /// Stores the resource name, the size and the growth step, then fills the group.
    void SetItem(const std::string& prefabname_, int32_t poolsize_, int32_t expendunit_);
    /// Starts an empty list and, for a named resource, makes `_intPoolsize` containers.
    void InitializeGroup();
    /// The first free container, growing the group first when none is free.
    std::shared_ptr<PoolItemContainer> GetItem();
    /// Adds `_intExpandUnit` containers and records the growth in `expandsize`.
    void ExpandSize();
    /// Lists the container as free again. One that is listed already is refused with an error:
    /// listing it twice would hand one object to two owners.
    void ReleaseItem(const std::shared_ptr<PoolItemContainer>& item_);

    rt::GameObject* container() const { return _container.Get(); }
    const std::string& prefabname() const { return _strPrefabname; }
    /// "+" name ":" last growth "+", for the manager's report of one frame's growths.
    std::string ToString() const;

    int32_t expandsize = 0;

private:
    friend class PoolItemContainer;

    rt::Handle<rt::Component> _manager;
    std::deque<std::shared_ptr<PoolItemContainer>> _listItems;
    rt::Handle<rt::GameObject> _container;
    std::string _strPrefabname;
    int32_t _intPoolsize = 0;
    int32_t _intExpandUnit = 1;
};

}  // namespace Brimlet
