// The popups due when the player comes back to the lobby through a scene change (the daily
// bonus, the rate-us question, the starter pack and a reserved cross-promotion), shown one after
// another, each once the one before has hidden.
#pragma once

#include <deque>
#include <functional>

namespace Brimlet {

class LobbySequenceChecker {
public:
    /// Queues the popups that are due, in their fixed order, and runs the first waiting action.
    void Check();
    /// Runs the first queued action, if any; every queued popup calls it when it has hidden.
    void Execute();

    void DailyBonus();
    void RateUs();
    void StarterPack();
    void CrossPromotion();

    std::size_t queued() const { return _queueSequence.size(); }

private:
    std::deque<std::function<void()>> _queueSequence;
};

}  // namespace Brimlet
