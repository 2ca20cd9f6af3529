#include "runtime/Object.h"

#include <limits>

namespace rt {

// Constant-initialised, so it is there before any other static object and goes after them all.
constinit ObjectTable ObjectTable::instance_;

ObjectId ObjectTable::Add(Object* object) {
    if (!free_.empty()) {
        const uint32_t index = free_.back();
        free_.pop_back();
        slots_[index].object = object;
        return {index, slots_[index].generation};
    }
    slots_.push_back({object, 1});
    return {static_cast<uint32_t>(slots_.size() - 1), 1};
}

void ObjectTable::Remove(ObjectId id) {
    if (Find(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // A slot whose generation would wrap is retired, so no id is ever handed out twice.
    if (slot.generation == std::numeric_limits<uint32_t>::max()) {
        ++retired_;
        return;
    }
    ++slot.generation;
    free_.push_back(id.index);
}

Object::~Object() { ObjectTable::Get().Remove(id_); }

}  // namespace rt
