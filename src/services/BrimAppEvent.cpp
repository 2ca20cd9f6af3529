/*
 * Stamps game events with the token, device id and user id, writes them as JSON and posts them
 * through one component that outlives scene changes. Initialize has to come first: it creates that
 * component and stores the token that CheckUsable asks for before the other events. Token and user
 * id are static, so later events pick up whatever was set last.
 */
#include "services/BrimAppEvent.h"

#include "foundation/Debug.h"
#include "platform/DeviceInfo.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "services/BrimAppEventData.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// R needs the four BaseRequest fields; event_params keeps its default until the caller fills it.
template <class R>
R Make(const char* eventName) {
    R record;
    record.token = BrimAppEvent::token();
    record.device_id = UserData::Instance().GetDeviceID();
    record.custom_user_id = BrimAppEvent::uid();
    record.event_name = eventName;
    return record;
}

}  // namespace

void BrimAppEvent::OnDestroy() { http_.reset(); }

void BrimAppEvent::Initialize(std::string token, std::string uid) {
    // A repeated call keeps the existing component, replaces token and user id, and posts the
    // first event again.
    if (!_instance) {
        rt::GameObject* go = rt::GameObject::Create("BrimAppEvent");
        _instance = go->AddComponent<BrimAppEvent>();
        _instance->SetDonDestory();
    }
    // Both are stored before Make runs, because Make reads them back through token() and uid().
    _token = std::move(token);
    _uid = std::move(uid);
    _instance->Post(Make<Analytics::Data::InitializeReq>("user_engagement").ToJsonText());
}

void BrimAppEvent::ReportProgress(int step) {
    if (!CheckUsable()) return;
    auto record = Make<Analytics::Data::ProgressReq>("progress");
    record.event_params.step = step;
    _instance->Post(record.ToJsonText());
}

void BrimAppEvent::ReportAdImpression(AdType type) {
    if (!CheckUsable()) return;
    auto record = Make<Analytics::Data::AdImpressionReq>("ad_impression");
    record.event_params.type = type == AdType::rewarded ? "rewarded" : "interstitial";
    _instance->Post(record.ToJsonText());
}

void BrimAppEvent::LogAction(const std::string& actionName, const std::string& actionParam) {
    if (!CheckUsable()) return;
    // The name passed here is only a filler; the caller's actionName replaces it at once.
    auto record = Make<Analytics::Data::ActionReq>("");
    record.event_name = actionName;
    record.event_params = actionParam;
    _instance->Post(record.ToJsonText());
}

bool BrimAppEvent::CheckUsable() {
    if (_instance && !_token.empty()) return true;
    Debug::LogError("BrimAppEvent is not usable: call Initialize with the event service's token first");
    return false;
}

void BrimAppEvent::SetDonDestory() { rt::DontDestroyOnLoad(gameObject()); }

void BrimAppEvent::Post(std::string body) {
    // The outcome of every event is dropped, so the device's test is the only one made here.
    platform::DeviceInfo* device = UserData::deviceInfo;
    // Without a DeviceInfo the test is skipped and the event goes out.
    if (device && !device->IsNetworkReachable()) return;
    if (!http_) {
        http_ = std::make_unique<platform::HttpClient>();
        http_->PollEachFrame(rt::Engine::Current().mainThread());
    }
    http_->PostJson(baseURL, std::move(body), {}, [](const platform::HttpResponse&) {});
}

}  // namespace Brimlet
