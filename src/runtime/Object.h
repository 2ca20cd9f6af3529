// Base of every engine object, and the generation-checked handles through which the game keeps
// references to objects that may be destroyed under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

/// Index into the object table plus the slot's generation; generation 0 is "no object".
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend constexpr bool operator==(ObjectId, ObjectId) = default;
};

class Object;

/// Process-wide table from ids to live objects. A slot's generation rises when its object is
/// freed, so an old id never finds the object that later takes the slot.
class ObjectTable {
public:
    // Inline: every handle passes through it, many times a step.
    static ObjectTable& Get() { return instance_; }

    ObjectId Add(Object* object);
    void Remove(ObjectId id);
    Object* Find(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    size_t LiveCount() const { return slots_.size() - free_.size() - retired_; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static ObjectTable instance_;

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t retired_ = 0;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId InstanceId() const { return id_; }
    /// True from the moment Destroy is asked for; the object stays alive until the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    Object() : id_(ObjectTable::Get().Add(this)) {}

private:
    friend class Engine;
    ObjectId id_;
    bool destroying_ = false;
    bool destroyCallbacksDone_ = false;
};

/// A reference that tests dead once its object is freed. Dereference only after testing it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : id_(object ? object->InstanceId() : ObjectId{}) {}  // NOLINT: implicit on purpose

    T* Get() const { return static_cast<T*>(ObjectTable::Get().Find(id_)); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    ObjectId id_;
};

/// Destroys an object of the current engine at the end of the frame: a game object with its
/// children and components, or one component. Safe to call twice.
void Destroy(Object* object);

/// The engine's liveness test: false for an empty pointer and for a freed object.
inline bool IsAlive(ObjectId id) { return ObjectTable::Get().Find(id) != nullptr; }

}  // namespace rt
