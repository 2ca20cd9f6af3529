// A command of the level-data client: a request record posted as the form field "commands", and
// the answer read back as a response record `T` and handed to the completion.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Format.h"
#include "network/NetPackets.h"

namespace Brimlet {

class WebCommandBase {
public:
    virtual ~WebCommandBase() = default;
    /// Writes the request record into RequestString (empty when it cannot be written).
    virtual void Pack() {}
    /// Reads ResponseStringData into the response record.
    virtual void UnPack() {}
    /// Hands the answer to the completion.
    virtual void Complete() {}

    std::string URL;
    std::string RequestString;
    std::string ResponseStringData;
};

template <class T>
class WebCommand : public WebCommandBase {
public:
    /// Gets the answer, or nullptr when the answer could not be read.
    using NetReqCompleteHandler = std::function<void(const T* res)>;

    /// A command addressed to the level-data service.
    static std::shared_ptr<WebCommand<T>> MakeCommandForMaptool(std::shared_ptr<ReqPacketBase> req,
                                                                NetReqCompleteHandler callback,
                                                                std::function<bool()> ownerAlive = {});

    void Pack() override { RequestString = req ? req->ToJsonText() : std::string(); }
    void UnPack() override { res = T::FromJsonText(ResponseStringData); }
    void Complete() override;

    NetReqCompleteHandler OnComplete;
    /// Whether the owner of OnComplete still lives; empty: always.
    std::function<bool()> ownerAlive;
    std::shared_ptr<ReqPacketBase> req;
    std::optional<T> res;
};

}  // namespace Brimlet

#include "network/NetworkManagerOLD.h"

namespace Brimlet {

template <class T>
std::shared_ptr<WebCommand<T>> WebCommand<T>::MakeCommandForMaptool(std::shared_ptr<ReqPacketBase> req,
                                                                    NetReqCompleteHandler callback,
                                                                    std::function<bool()> ownerAlive) {
    auto cmd = std::make_shared<WebCommand<T>>();
    cmd->URL = NetworkManagerOLD::Instance()->MapToolURL;
    cmd->req = std::move(req);
    cmd->OnComplete = std::move(callback);
    cmd->ownerAlive = std::move(ownerAlive);
    return cmd;
}

template <class T>
void WebCommand<T>::Complete() {
    if (!OnComplete || (ownerAlive && !ownerAlive())) return;
    if (res && res->IsError()) {
        NetworkManagerOLD::Instance()->StopNetwork(Format("Network Error, error code : {0}", res->error));
        return;
    }
    OnComplete(res ? &*res : nullptr);
}

}  // namespace Brimlet
