/*
 * Writes the event records as JSON text. Base lays down the four shared fields, then each
 * ToJsonText adds event_params in its own shape: a nested object for progress and ad impressions,
 * a plain string for the other two.
 */
#include "services/BrimAppEventData.h"

#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace Brimlet::Analytics::Data {
namespace {

platform::Json Base(const BaseRequest& r) {
    platform::Json body;
    body["token"] = r.token;
    body["device_id"] = r.device_id;
    body["custom_user_id"] = r.custom_user_id;
    body["event_name"] = r.event_name;
    return body;
}

}  // namespace

std::string InitializeReq::ToJsonText() const {
    platform::Json body = Base(*this);
    body["event_params"] = event_params;
    return platform::DumpJson(body);
}

std::string ProgressReq::ToJsonText() const {
    platform::Json body = Base(*this);
    // Indexing the absent key creates the inner object, so step 3 gives "event_params":{"step":3}.
    body["event_params"]["step"] = event_params.step;
    return platform::DumpJson(body);
}

std::string AdImpressionReq::ToJsonText() const {
    platform::Json body = Base(*this);
    body["event_params"]["type"] = event_params.type;
    return platform::DumpJson(body);
}

std::string ActionReq::ToJsonText() const {
    platform::Json body = Base(*this);
    body["event_params"] = event_params;
    return platform::DumpJson(body);
}

}  // namespace Brimlet::Analytics::Data
