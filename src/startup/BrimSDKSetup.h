// The start-up chain of the app's facade and the settings it hands out. It runs in a component
// on the facade's own object (foundation/BrimSDK), so a chain ends with the facade it started on.
#pragma once

#include <functional>
#include <string>

#include "platform/Reachability.h"
#include "runtime/Component.h"
#include "startup/SceneLoader.h"

namespace platform {
struct PlatformSettings;
}

namespace Brimlet {

class BrimSDKSetup : public rt::Component {
public:
    /// The event service's access token, a setting given by the app (32 hexadecimal digits).
    static inline std::string eventServiceToken;
    /// The app's game-server monitor, handed to the network state service at the start.
    static inline platform::Reachability* reachability = nullptr;
    /// Hands the platform settings to the services that use them: the content server and the
    /// cache pass phrase of the asset bundles, the event service's token, the title screen's
    /// lookups and the support mailbox.
    static void ApplySettings(const platform::PlatformSettings& settings);

    /// The start-up chain on the facade, each step from the previous one's completion: the fixed
    /// step, the scenes "Game" and "Lobby", the language, the event client, the fonts, the asset
    /// bundles and the data tables, then the frame rate; `onComplete` runs once at its end.
    static void Initialize(std::function<void()> onComplete);

private:
    void Run(std::function<void()> onComplete);
    void SetCDNServer();
    void OnAssetBundleInitialize();
    void OnLoadTable();

    std::function<void()> onComplete;
    SceneLoader _sceneLoader;
};

}  // namespace Brimlet
