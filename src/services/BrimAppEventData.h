// The records of the own event service, each written as JSON with its fields in this order:
// token, device_id, custom_user_id, event_name, event_params.
#pragma once

#include <string>

namespace Brimlet::Analytics::Data {

struct BaseRequest {
    std::string token;
    std::string device_id;
    std::string custom_user_id;
    std::string event_name;
};

/// "user_engagement" with empty parameters.
struct InitializeReq : BaseRequest {
    std::string event_params;
    std::string ToJsonText() const;
};

struct ProgressData {
    int step = 0;
};

struct ProgressReq : BaseRequest {
    ProgressData event_params;
    std::string ToJsonText() const;
};

struct AdImpressionData {
    std::string type;  ///< "rewarded" or "interstitial"
};

struct AdImpressionReq : BaseRequest {
    AdImpressionData event_params;
    std::string ToJsonText() const;
};

/// A free-form action: its name as the event name and its parameter text.
struct ActionReq : BaseRequest {
    std::string event_params;
    std::string ToJsonText() const;
};

}  // namespace Brimlet::Analytics::Data
