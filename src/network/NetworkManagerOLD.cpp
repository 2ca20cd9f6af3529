/*
 * Posts a command as a form request and follows it to its end: packing, sending, reading the
 * answer and completing the command. BrimAwake has to run first, since it makes the client that
 * posts and cancels requests. ConnectingRoutine holds the id of the request posted last, and an
 * answer clears the connecting state only while that id is still its own.
 */
#include "network/NetworkManagerOLD.h"

#include "network/WebCommand.h"
#include "platform/DeviceInfo.h"
#include "runtime/Engine.h"
#include "userdata/UserData.h"

namespace Brimlet {

void NetworkManagerOLD::BrimAwake() {
    if (!http_) {
        http_ = std::make_unique<platform::HttpClient>();
        http_->PollEachFrame(rt::Engine::Current().mainThread());
    }
    // The enum value is the index: Dev takes entry 0, Release entry 1.
    URL = strURLList[static_cast<std::size_t>(ConnectURL)];
    if (MapToolURL.empty()) MapToolURL = settingMapToolURL;
}

void NetworkManagerOLD::OnDestroy() {
    http_.reset();  // abandons what still runs without calling completions
    SingletonForGameObject::OnDestroy();
}

void NetworkManagerOLD::StartNetwork(std::shared_ptr<WebCommandBase> cmd) {
    _isConnecting = true;
    PushWebCommand(std::move(cmd));
}

void NetworkManagerOLD::PushWebCommand(std::shared_ptr<WebCommandBase> cmd) {
    // Without a network the command ends without a callback, and so does the one running.
    platform::DeviceInfo* device = UserData::deviceInfo;
    if (device && !device->IsNetworkReachable()) return StopNetwork("");
    if (!cmd || !http_) {
        _isConnecting = false;
        return;
    }
    // Pack fills RequestString, so it has to run before the form is built from it.
    cmd->Pack();
    rt::Handle<NetworkManagerOLD> self(this);
    // The id is known only once PostForm returns, yet the completion compares against it, so both
    // share this cell.
    auto id = std::make_shared<platform::HttpRequestId>(0);
    *id = http_->PostForm(cmd->URL, {{"commands", cmd->RequestString}}, [self, cmd, id](const platform::HttpResponse& response) {
        if (!self) return;
        // Only the command's own request is the running one; a later command keeps running.
        if (self->ConnectingRoutine == *id) {
            self->ConnectingRoutine = 0;
            self->_isConnecting = false;
        }
        if (!response.ok()) {
            self->StopNetwork(response.error == platform::HttpError::Timeout ? "Timeout" : "NetError");
            return;
        }
        cmd->ResponseStringData = response.body;
        // Complete looks at the record that UnPack reads from the body, so the order matters.
        cmd->UnPack();
        cmd->Complete();
    });
    ConnectingRoutine = *id;
}

void NetworkManagerOLD::StopNetwork(const std::string&) {
    _isConnecting = false;
    if (ConnectingRoutine != 0 && http_) http_->Cancel(ConnectingRoutine);
    ConnectingRoutine = 0;
}

}  // namespace Brimlet
