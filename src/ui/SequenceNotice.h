// The notices shown one after another when the player presses start, before the lobby. No
// notice kind is queued yet, so the sequence completes at once.
#pragma once

#include <functional>

#include "foundation/Singleton.h"

namespace Brimlet {

class SequenceNotice : public Singleton<SequenceNotice> {
public:
    /// Run once when the queue is empty; set by the caller before starting.
    std::function<void()> onComplete;

    /// Shows the next notice; with none queued, runs and clears `onComplete`.
    void ShowBySequence();
};

}  // namespace Brimlet
