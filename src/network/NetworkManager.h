// The game server's client. For now only the token request, which is logged and reported as a
// success; the packets, the address and the held token come with the client itself.
#pragma once

#include <functional>

#include "foundation/Debug.h"
#include "foundation/Singleton.h"

namespace Brimlet {

class NetworkManager : public Singleton<NetworkManager> {
public:
    enum class E_Packet { NONE = 0, AUTH_LOGIN = 1, AUTH_TOKEN = 2, GAME_START = 4, GAME_END = 5, SAVE = 6 };
    using DelegateOnSuccess = std::function<void()>;
    using DelegateOnFail = std::function<void()>;

    /// Asks for a fresh access token; either callback may be absent.
    void AuthToken(DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
        (void)onFail;
        Debug::Log("NetworkManager: auth/token requested");
        if (onSuccess) onSuccess();
    }
    /// Sends the player's records that travel to the server; for now logged only.
    void Save() { Debug::Log("NetworkManager: save requested"); }
};

}  // namespace Brimlet
