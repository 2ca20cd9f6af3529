// The app-wide facade: hosts the routines of objects that are not components, turns the
// engine's focus, pause and quit callbacks into one event that fires only on a change of focus,
// and shows the not-enough-storage alert for every writer of local files. Its start-up chain is
// startup/BrimSDKSetup.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Event.h"
#include "runtime/Routine.h"

namespace Brimlet {

class BrimSDK : public SingletonForGameObject<BrimSDK> {
public:
    enum class E_Application { FOCUS = 0, PAUSE = 1, QUIT = 2 };
    using DelegateApplication = std::function<void(E_Application)>;

    /// Raised with FOCUS when the app gains focus or resumes and PAUSE when it loses focus or is
    /// paused, each only when the focus state changes; QUIT every time the app quits.
    static rt::Event<E_Application>& delegateApplication();

    /// Listens to the engine's focus, pause and quit callbacks.
    void BrimAwake() override;
    void OnDestroy() override;

    /// Raises the event with `e` when it has listeners.
    void ExecuteOnApplication(E_Application e);
    /// The focus state that the next change is measured from; the start-up chain runs in focus.
    void SetFocus(bool focused) { _bFocus = focused; }

    /// The text of the storage alert while the string table is not loaded.
    static constexpr const char* kLocalSpaceLackText = "Disk Full!\nPlease free up some space and try again";
    /// The alert's text in the current language, none while the string table is not loaded; the
    /// tables set it once they have loaded.
    static inline std::function<std::optional<std::string>()> localSpaceLackText;
    /// After 0.5 seconds, a one-button alert whose "OK" runs `onRetry`; a request made while one
    /// is pending does nothing.
    void ShowLocalSpaceLackPopup(std::function<void()> onRetry);

    // Routines of plain objects run here through the component's StartRoutine and StopRoutine;
    // a stopped routine never resumes.

private:
    void OnApplication(bool focused);
    void Unlisten();
    rt::Routine LocalSpaceLack(std::function<void()> onRetry);

    bool _bFocus = false;
    bool _bShowSpacePopup = false;
    rt::EventToken focusToken_, pauseToken_, quitToken_;
};

}  // namespace Brimlet
