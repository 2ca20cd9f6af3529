// The older command client: posts commands to the level-data service and hands their answers to
// their completions. Failures (no answer, a time-out, an error result) end a command without
// calling its completion.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "foundation/SingletonForGameObject.h"
#include "platform/HttpClient.h"

namespace Brimlet {

class WebCommandBase;

class NetworkManagerOLD : public SingletonForGameObject<NetworkManagerOLD> {
public:
    enum class URLList { Dev = 0, Release = 1 };

    /// Starts its HTTP client, polled once per frame, and picks the command address.
    void BrimAwake() override;
    void OnDestroy() override;

    void StartNetwork(std::shared_ptr<WebCommandBase> cmd);
    void PushWebCommand(std::shared_ptr<WebCommandBase> cmd);
    /// Ends the running request; the message is neither shown nor logged.
    void StopNetwork(const std::string& errMsg);
    /// A command posted last is still running.
    bool IsConnecting() const { return _isConnecting; }

    std::array<std::string, 2> strURLList;
    URLList ConnectURL = URLList::Dev;
    std::string URL;
    /// The level-data service's address; each client starts from the setting below.
    std::string MapToolURL;
    /// The setting: the level-data service's address.
    static inline std::string settingMapToolURL;
    /// The request posted last; 0 when none runs.
    platform::HttpRequestId ConnectingRoutine = 0;

private:
    bool _isConnecting = false;
    std::unique_ptr<platform::HttpClient> http_;
};

}  // namespace Brimlet
