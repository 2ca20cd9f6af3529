// The game server's bearer token, and the awaited packets that wait for one: such a packet is
// kept while a token request runs, and only the last one is sent again when the token arrives.
#pragma once

#include <string>
#include <string_view>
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

    /// Holds "Bearer " followed by the server's token when it is a plain token; anything else
    /// (empty, too long, a space or a line break that would add header lines) is refused, the
    /// held token stays and the result is false.
    bool SetData(const std::string& token);
    /// 1 to 4,096 characters, each from 0x21 to 0x7E.
    static bool IsPlainToken(std::string_view token);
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
