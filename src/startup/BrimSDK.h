// The app-wide facade: hosts the routines of objects that are not components, and turns the
// engine's focus, pause and quit callbacks into one event that fires only on a change of focus.
#pragma once

#include <functional>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Event.h"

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

    // Routines of plain objects run here through the component's StartRoutine and StopRoutine;
    // a stopped routine never resumes.

private:
    void OnApplication(bool focused);
    void Unlisten();

    bool _bFocus = false;
    rt::EventToken focusToken_, pauseToken_, quitToken_;
};

}  // namespace Brimlet
