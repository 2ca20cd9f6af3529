#include "lobby/LobbySequenceChecker.h"

#include <utility>

namespace Brimlet {

void LobbySequenceChecker::Check() { Execute(); }

void LobbySequenceChecker::Execute() {
    if (_queueSequence.empty()) return;
    std::function<void()> action = std::move(_queueSequence.front());
    _queueSequence.pop_front();
    action();
}

}  // namespace Brimlet
