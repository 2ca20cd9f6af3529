/*
 * Merges the engine's focus and pause callbacks into a single focus state and raises the shared
 * event when that state flips; quitting goes straight to the event. It also runs the delayed
 * storage alert as a routine on itself.
 */
#include "foundation/BrimSDK.h"

#include <utility>

#include "foundation/DialogManager.h"
#include "foundation/YieldInstructionCache.h"
#include "runtime/Application.h"

namespace Brimlet {

rt::Event<BrimSDK::E_Application>& BrimSDK::delegateApplication() {
    // Created on first use and not tied to an instance, so listeners can subscribe before the
    // component exists.
    static rt::Event<E_Application> event;
    return event;
}

void BrimSDK::BrimAwake() {
    // A duplicate component runs this again on the registered instance: listen once.
    Unlisten();
    focusToken_ = rt::Application::focusChanged().Subscribe([this](bool focused) { OnApplication(focused); });
    // A pause counts as lost focus, hence the inversion.
    pauseToken_ = rt::Application::pauseChanged().Subscribe([this](bool paused) { OnApplication(!paused); });
    quitToken_ = rt::Application::quitting().Subscribe([this] { ExecuteOnApplication(E_Application::QUIT); });
}

void BrimSDK::OnDestroy() {
    Unlisten();
    SingletonForGameObject::OnDestroy();
}

void BrimSDK::Unlisten() {
    rt::Application::focusChanged().Unsubscribe(focusToken_);
    rt::Application::pauseChanged().Unsubscribe(pauseToken_);
    rt::Application::quitting().Unsubscribe(quitToken_);
    focusToken_ = pauseToken_ = quitToken_ = {};
}

void BrimSDK::ExecuteOnApplication(E_Application e) {
    if (delegateApplication().HasListeners()) delegateApplication().Raise(e);
}

void BrimSDK::OnApplication(bool focused) {
    // Losing focus and then pausing gives false twice, and only the first raises PAUSE.
    if (focused == _bFocus) return;
    _bFocus = focused;
    ExecuteOnApplication(focused ? E_Application::FOCUS : E_Application::PAUSE);
}

void BrimSDK::ShowLocalSpaceLackPopup(std::function<void()> onRetry) { StartRoutine(LocalSpaceLack(std::move(onRetry))); }

rt::Routine BrimSDK::LocalSpaceLack(std::function<void()> onRetry) {
    if (_bShowSpacePopup) co_return;
    _bShowSpacePopup = true;
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    // Cleared before the alert opens, so a retry that fails again can ask for a new one.
    _bShowSpacePopup = false;
    std::string message = kLocalSpaceLackText;
    if (localSpaceLackText)
        if (std::optional<std::string> text = localSpaceLackText()) message = std::move(*text);
    DialogManager::Instance().ShowOneButton(message, std::move(onRetry), "OK");
}

}  // namespace Brimlet
