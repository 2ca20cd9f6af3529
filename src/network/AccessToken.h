// The game server's bearer token, and the awaited packets that wait for one: such a packet is
// kept while a token request runs, and only the last one is sent again when the token arrives.
#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "network/NetworkManager.h"

namespace Brimlet {

class AccessToken : public Singleton<AccessToken> {
public:
    struct WaitPacketItem {
        std::string data;
        NetworkManager::E_Packet ePacket = NetworkManager::E_Packet::NONE;
        NetworkManager::DelegateOnReceive onReceive;
        NetworkManager::DelegateOnSuccess onSuccess;
        NetworkManager::DelegateOnFail onFail;
    };

    /// Holds "Bearer " followed by the server's token; an empty token still counts as held.
    void SetData(const std::string& token);
    /// The header value; never log it.
    const std::string& GetToken() const { return _strToken; }
    bool IsEmpty() const { return _strToken.empty(); }
    /// The one packet that never carries the header.
    static bool IsAccessTokenPacket(NetworkManager::E_Packet ePacket) { return ePacket == NetworkManager::E_Packet::AUTH_LOGIN; }

    /// Queues the packet and makes sure one token request is on its way.
    void SavePacketAndRequestAccesToken(std::string data, NetworkManager::E_Packet ePacket,
                                        NetworkManager::DelegateOnReceive onReceive,
                                        NetworkManager::DelegateOnSuccess onSuccess, NetworkManager::DelegateOnFail onFail);
    /// The token request's callbacks.
    void OnSuccess();
    void OnFail();

    bool isLoading() const { return _bLoading; }
    std::size_t waitingCount() const { return _listWaitPacketItem.size(); }

private:
    void OnCommon();

    std::string _strToken;
    std::vector<WaitPacketItem> _listWaitPacketItem;
    bool _bLoading = false;
};

}  // namespace Brimlet
