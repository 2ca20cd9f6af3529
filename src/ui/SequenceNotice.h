// The notices shown one after another when the player presses start, before the lobby. The
// game has no notice kind of its own yet, so the refilled queue is empty and the sequence
// completes at once.
#pragma once

#include <deque>
#include <functional>

#include "foundation/Singleton.h"

namespace Brimlet {

class SequenceNotice : public Singleton<SequenceNotice> {
public:
    /// The notice kinds; none is defined yet.
    enum class E_Type : int { NONE = -1 };

    SequenceNotice() { Reset(); }

    /// Run once when the queue is empty; set by the caller before starting.
    std::function<void()> onComplete;

    /// Appends `kind` unless it is queued.
    void Add(E_Type kind);
    /// Puts `kind` first unless it is queued.
    void Insert(E_Type kind);
    /// Clears the queue and queues every kind whose condition holds.
    void Reset();
    void SetOnComplete(std::function<void()> action) { onComplete = std::move(action); }
    /// Shows the next notice; with none queued, runs and clears `onComplete` in this call.
    void ShowBySequence();
    /// Shows the notice of `kind`, whose button goes on with the sequence.
    void ShowBySequence(E_Type kind);

    const std::deque<E_Type>& queue() const { return _listQueueType; }

private:
    bool Contains(E_Type kind) const;
    void AddAllList();

    std::deque<E_Type> _listQueueType;
};

}  // namespace Brimlet
