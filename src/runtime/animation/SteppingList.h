// The components of one kind that the animation system steps: only those active and playing, in
// the order in which they registered. The components keep it as they are enabled and disabled
// and as they start and stop playing, so that a step never visits the many pooled, inactive ones.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/Object.h"

namespace rt {

/// A component's place in its list.
struct SteppingSlot {
    uint64_t order = 0;  ///< 1 up, by registration
    bool listed = false;
};

class SteppingList {
public:
    void Register(SteppingSlot& slot) { slot.order = ++registered_; }

    /// Lists or unlists the component by whether it has work now.
    void Sync(ObjectId id, SteppingSlot& slot, bool work) {
        if (work == slot.listed || slot.order == 0) return;
        slot.listed = work;
        const auto at = Find(slot.order);
        if (work)
            entries_.insert(at, {slot.order, id});
        else if (at != entries_.end() && at->order == slot.order)
            entries_.erase(at);
    }

    /// Steps the listed components in registration order. What a step changes counts at once: a
    /// component listed during the pass is stepped in it if its turn is still ahead, one unlisted
    /// is not, and one registered during the pass waits for the next.
    template <class T, class Step>
    void StepAll(Step step) {
        const uint64_t last = registered_;
        uint64_t done = 0;
        for (auto at = Find(1); at != entries_.end() && at->order <= last; at = Find(done + 1)) {
            done = at->order;
            if (auto* item = static_cast<T*>(ObjectTable::Get().Find(at->id)))
                step(*item);
            else
                entries_.erase(at);
        }
    }

    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t order;
        ObjectId id;
    };

    std::vector<Entry>::iterator Find(uint64_t order) {
        return std::lower_bound(entries_.begin(), entries_.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
    }

    std::vector<Entry> entries_;  // by order
    uint64_t registered_ = 0;
};

}  // namespace rt
