// The popups due when the player comes back to the lobby through a scene change, shown one
// after another, each once the one before has hidden.
#pragma once

#include <deque>
#include <functional>

namespace Brimlet {

class LobbySequenceChecker {
public:
    /// Queues the popups that are due, in their fixed order, and starts the first.
    void Check();
    /// Runs the first queued action, if any; every queued popup calls it when it has hidden.
    void Execute();

    std::size_t queued() const { return _queueSequence.size(); }

private:
    std::deque<std::function<void()>> _queueSequence;
};

}  // namespace Brimlet
