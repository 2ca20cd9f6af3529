// Per-type pools that keep objects for reuse: ObjectPool<T> for plain objects, held by shared
// pointer, and ObjectPoolGameObject<T> for components, held by handle so that an entry whose
// object was destroyed tests dead and is skipped. Each keeps its free and in-use lists per type;
// the singleton instance is only the access point.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/Template.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"

namespace Brimlet {

namespace detail {

// The free and in-use lists shared by both pools; `Item` is what the pool hands out.
template <class Item>
class PoolLists {
public:
    /// Returns the item to the free list; an item already free is left alone, so a second
    /// release changes nothing. The contents are not reset.
    void Release(const Item& item_) {
        if (Contains(available(), item_)) return;
        available().push_back(item_);
        if (!use().empty()) Erase(use(), item_);
    }
    /// Releases the first in-use entry as many times as there were entries, then empties the list.
    void ReleaseAll() {
        const size_t count = use().size();
        for (size_t i = 0; i < count && !use().empty(); ++i) Release(Item(use().front()));
        use().clear();
    }
    /// Forgets the item: from the free list if it is there, else from the in-use list.
    void Remove(const Item& item_) {
        if (!Erase(available(), item_)) Erase(use(), item_);
    }
    void Clear() {
        use().clear();
        available().clear();
    }
    static std::vector<Item>& available() {
        static std::vector<Item> list;
        return list;
    }
    static std::vector<Item>& use() {
        static std::vector<Item> list;
        return list;
    }

protected:
    /// The first free entry, removed from the list; an empty result when none is free.
    static bool TakeFirst(Item& out) {
        if (available().empty()) return false;
        out = available().front();
        available().erase(available().begin());
        return true;
    }

private:
    static bool Contains(const std::vector<Item>& list, const Item& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    static bool Erase(std::vector<Item>& list, const Item& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
};

}  // namespace detail

template <class T>
class ObjectPool : public Singleton<ObjectPool<T>>, public detail::PoolLists<std::shared_ptr<T>> {
    using Lists = detail::PoolLists<std::shared_ptr<T>>;

public:
    /// A free object (empty entries are dropped), else a new T; listed as in use.
    std::shared_ptr<T> Get() {
        std::shared_ptr<T> item;
        while (Lists::TakeFirst(item) && !item) {
        }
        if (!item) item = std::make_shared<T>();
        Lists::use().push_back(item);
        return item;
    }
};

template <class T>
class ObjectPoolGameObject : public Singleton<ObjectPoolGameObject<T>>, public detail::PoolLists<rt::Handle<T>> {
    using Lists = detail::PoolLists<rt::Handle<T>>;

public:
    /// A free instance (entries whose object is gone are dropped), else a copy of `item_`, else
    /// a new object carrying a T. Listed as in use; active flag, parent and place are the caller's.
    T* Get(const Template& item_ = {}) {
        rt::Handle<T> entry;
        while (Lists::TakeFirst(entry) && !entry) {
        }
        T* result = entry.Get();
        if (!result) result = item_ ? FromTemplate(item_) : rt::GameObject::Create()->template AddComponent<T>();
        Lists::use().push_back(result);
        return result;
    }

    /// Destroys the object of every in-use and then every free entry; the dead entries stay
    /// listed and later calls of Get skip them.
    void DestroyAll() {
        for (auto* list : {&Lists::use(), &Lists::available()})
            for (const rt::Handle<T>& entry : *list)
                if (entry) rt::Destroy(entry->gameObject());
    }

private:
    static T* FromTemplate(const Template& item_) {
        rt::GameObject* copy = item_.Instantiate();
        if (T* component = copy ? copy->GetComponent<T>() : nullptr) return component;
        Debug::LogError("ObjectPoolGameObject: the template " + item_.name() + " has no component of the pooled type");
        return (copy ? copy : rt::GameObject::Create())->template AddComponent<T>();
    }
};

}  // namespace Brimlet
