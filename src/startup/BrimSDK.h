// The app-wide facade: hosts the routines of objects that are not components, turns the
// engine's focus, pause and quit callbacks into one event that fires only on a change of focus,
// and shows the not-enough-storage alert for every writer of local files.
#pragma once

#include <functional>
#include <string>

#include "foundation/SingletonForGameObject.h"
#include "platform/Reachability.h"
#include "runtime/Event.h"
#include "runtime/Routine.h"
#include "startup/SceneLoader.h"

namespace platform {
struct PlatformSettings;
}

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

    /// The start-up chain, each step from the previous one's completion: the fixed step, the
    /// scenes "Game" and "Lobby", the language, the event client, the fonts, the asset bundles
    /// and the data tables, then the frame rate; `onComplete` runs once at its end.
    void Initialize(std::function<void()> onComplete);
    void OnDestroy() override;

    /// Raises the event with `e` when it has listeners.
    void ExecuteOnApplication(E_Application e);

    /// The event service's access token, a setting given by the app (32 hexadecimal digits).
    static inline std::string eventServiceToken;
    /// The app's game-server monitor, handed to the network state service at the start.
    static inline platform::Reachability* reachability = nullptr;
    /// Hands the platform settings to the services that use them: the content server and the
    /// cache pass phrase of the asset bundles, the event service's token, the title screen's
    /// lookups and the support mailbox.
    static void ApplySettings(const platform::PlatformSettings& settings);
    /// The text of the storage alert while the string table is not loaded.
    static constexpr const char* kLocalSpaceLackText = "Disk Full!\nPlease free up some space and try again";
    /// After 0.5 seconds, a one-button alert whose "OK" runs `onRetry`; a request made while one
    /// is pending does nothing.
    void ShowLocalSpaceLackPopup(std::function<void()> onRetry);

    // Routines of plain objects run here through the component's StartRoutine and StopRoutine;
    // a stopped routine never resumes.

private:
    void OnApplication(bool focused);
    void SetCDNServer();
    void OnAssetBundleInitialize();
    void OnLoadTable();
    void Unlisten();
    rt::Routine LocalSpaceLack(std::function<void()> onRetry);

    std::function<void()> onComplete;
    SceneLoader _sceneLoader;
    bool _bFocus = false;
    bool _bShowSpacePopup = false;
    rt::EventToken focusToken_, pauseToken_, quitToken_;
};

}  // namespace Brimlet
