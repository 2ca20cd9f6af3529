/*
 * Collects the popups due on a return to the lobby into a queue of actions and runs them one at a
 * time. Check tests each condition and appends an action, then Execute takes the first one off.
 * Each action hands its popup a callback to Execute, so the hide of one popup starts the next and
 * the chain ends on an empty queue. The callbacks hold the checker by plain pointer, so it must
 * outlive the popups it opens.
 */
#include "lobby/LobbySequenceChecker.h"

#include <string>
#include <utility>

#include "foundation/Debug.h"
#include "lobby/PopupCrossPromotion.h"
#include "lobby/PopupRateUs.h"
#include "shop/PopupDailyBonus.h"
#include "shop/PopupStarterPack.h"
#include "ui/PopupManager.h"
#include "userdata/GameConfig.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// Shows a popup of the registry and chains the queue to its hide. A popup that cannot be loaded
// would never hide: it is logged and the queue goes on with the next action.
template <class T>
void ShowThenExecute(LobbySequenceChecker* checker, std::function<void(T&)> onShown = nullptr) {
    PopupManager::Instance()->Show<T>().Then([checker, onShown = std::move(onShown)](rt::Handle<T> popup) {
        if (!popup) {
            Debug::LogError(std::string("LobbySequenceChecker: the popup ") + std::string(PopupClassName<T>()) + " could not be shown");
            checker->Execute();
            return;
        }
        popup->delegateOnHide = [checker] { checker->Execute(); };
        if (onShown) onShown(*popup);
    });
}

}  // namespace

void LobbySequenceChecker::Check() {
    UserData& user = UserData::Instance();
    StatisticsData& statistics = user.statistics();
    if (GameConfig::adConfig.IsAvailableReward(ADConfig::Enum_Reward::DAILY_BONUS) && !statistics.isShowDailyBonus()) {
        // Marked as shown when queued, so a second Check does not queue it again.
        statistics.setShowDailyBonus(true);
        _queueSequence.emplace_back([this] { DailyBonus(); });
    }
    if (PopupRateUs::IsValidCondition(PopupRateUs::E_CheckType::PLAY_LEVEL)) _queueSequence.emplace_back([this] { RateUs(); });
    if (PopupStarterPack::IsAvailable() && statistics.LastLevelClearCountVolatile >= 1 && !user.commonData().isShowStarterPack)
        _queueSequence.emplace_back([this] { StarterPack(); });
    if (PopupCrossPromotion::isReserveShow) _queueSequence.emplace_back([this] { CrossPromotion(); });
    Execute();
}

void LobbySequenceChecker::Execute() {
    if (_queueSequence.empty()) return;
    // Taken out before it runs: an action may call Execute again, and that call must find the next
    // action at the front.
    std::function<void()> action = std::move(_queueSequence.front());
    _queueSequence.pop_front();
    action();
}

void LobbySequenceChecker::DailyBonus() { ShowThenExecute<PopupDailyBonus>(this); }

void LobbySequenceChecker::RateUs() {
    PopupRateUs::ShowPopup([this] { Execute(); });
}

void LobbySequenceChecker::StarterPack() {
    UserData::Instance().commonData().isShowStarterPack = true;
    PopupStarterPack::InitializeAndShow([this] { Execute(); });
}

void LobbySequenceChecker::CrossPromotion() {
    // The reservation is cleared only once the popup has loaded, so a failed load keeps it for a
    // later Check.
    ShowThenExecute<PopupCrossPromotion>(this, [](PopupCrossPromotion&) { PopupCrossPromotion::isReserveShow = false; });
}

}  // namespace Brimlet
