// The client of the own event service: small JSON events posted to the service's address (a
// setting) with its access token (a setting), the device id and a custom user id. Answers are
// ignored and nothing is retried or stored.
#pragma once

#include <memory>
#include <string>

#include "runtime/Component.h"
#include "platform/HttpClient.h"
#include "runtime/Object.h"

namespace Brimlet {

class BrimAppEvent : public rt::Component {
public:
    enum class AdType { rewarded = 0, interstitial = 1 };

    /// The event service's address (a setting); events are posted to it as it stands.
    static inline std::string baseURL;

    void OnDestroy() override;

    /// Makes the client usable and posts "user_engagement".
    static void Initialize(std::string token, std::string uid);
    /// Posts "progress" with the step.
    static void ReportProgress(int step);
    static void ReportAdImpression(AdType type);
    static void LogAction(const std::string& actionName, const std::string& actionParam);
    /// True when the client exists and holds a token; otherwise logs an error and gives false.
    static bool CheckUsable();

    /// Keeps the component's object across scene loads.
    void SetDonDestory();

    static BrimAppEvent* Instance() { return _instance.Get(); }
    static const std::string& token() { return _token; }
    static const std::string& uid() { return _uid; }

private:
    void Post(std::string body);

    static inline rt::Handle<BrimAppEvent> _instance;
    static inline std::string _token;
    static inline std::string _uid;
    std::unique_ptr<platform::HttpClient> http_;
};

}  // namespace Brimlet
