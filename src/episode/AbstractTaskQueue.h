// The step queue of a task: steps wait in order, and each step ends by asking for the next one.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "foundation/DisplayMonoBehaviour.h"

namespace Brimlet {

class AbstractTaskQueue : public DisplayMonoBehaviour {
public:
    using Step = std::function<void()>;

    /// Runs the next step, or EmptyInQueue when none is left.
    void CheckSequenceQueue() {
        if (_queueSequence.empty()) {
            EmptyInQueue();
            return;
        }
        Step step = std::move(_queueSequence.front());
        _queueSequence.pop_front();
        if (step) step();
    }
    void ClearQueue() { _queueSequence.clear(); }

    // The steps, in slot order.
    virtual void SequenceScriptBefore() = 0;
    virtual void SequenceScriptAfter() = 0;
    virtual void SequenceGroupScript() = 0;
    virtual void SequenceInstallOrChoice() = 0;
    virtual void EmptyInQueue() = 0;

protected:
    std::deque<Step> _queueSequence;
};

}  // namespace Brimlet
