/*
 * Builds a "load" request for a range of levels, wraps it in a map-tool WebCommand with the
 * callbacks, and hands it to NetworkManagerOLD to run.
 */
#include "network/NetRequestLevelData.h"

#include "network/WebCommand.h"

namespace Brimlet {

void NetRequestLevelData::Request(int level, bool isSpecial, Callback callback, std::function<bool()> ownerAlive) {
    // A single level is a range with equal ends: level 12 is sent as start 12, end 12.
    RequestLevels(level, level, isSpecial, std::move(callback), std::move(ownerAlive));
}

void NetRequestLevelData::RequestLevels(int levelFrom, int levelTo, bool isSpecial, Callback callback,
                                        std::function<bool()> ownerAlive) {
    auto req = std::make_shared<ReqPacketLevelData>();
    req->cmd = "load";
    req->table = isSpecial ? "special" : "";
    req->param.target = "1";
    req->param.start = levelFrom;
    req->param.end = levelTo;
    auto cmd = WebCommand<ResPacketLevelData>::MakeCommandForMaptool(std::move(req), std::move(callback), std::move(ownerAlive));
    NetworkManagerOLD::Instance()->StartNetwork(std::move(cmd));
}

}  // namespace Brimlet
