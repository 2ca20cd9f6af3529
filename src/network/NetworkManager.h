// The game server's client: JSON packets posted under the server's base address (a setting).
// The login and the token request are awaited: their answers go to a reader and then to the
// success or failure callback. Game start, game end and save are fire-and-forget: they leave
// only with a verified connection and a held token, and their answers are not read. Nothing is
// retried here. The token is never written to a log or an error text.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/HttpClient.h"
#include "runtime/Object.h"

namespace Brimlet {

class NetworkHttpHost;
struct ErrorInfo;

class NetworkManager : public Singleton<NetworkManager> {
public:
    enum class E_Packet { NONE = 0, AUTH_LOGIN = 1, AUTH_TOKEN = 2, GAME_START = 4, GAME_END = 5, SAVE = 6 };
    using DelegateOnSuccess = std::function<void()>;
    using DelegateOnFail = std::function<void()>;
    /// Reads and applies an answer; true when it was read and applied.
    using DelegateOnReceive = std::function<bool(const std::string& strData, E_Packet ePacket, DelegateOnFail onFail)>;

    /// The game server's base address, ending in "/" (a setting).
    static inline std::string baseURL;
    /// The limits of the HTTP client the manager makes (those of the client by default).
    static inline platform::HttpClient::Options httpOptions;

    NetworkManager();
    ~NetworkManager();

    /// The packet's path under the base address; empty for any other value.
    static std::string GetURI(E_Packet ePacket);

    /// Logs in: the answer gives the token, the user id, the options and, on the first launch,
    /// the server's copy of the player's records.
    void AuthLogin(DelegateOnSuccess onSuccess, DelegateOnFail onFail);
    /// Asks for a fresh access token; either callback may be absent.
    void AuthToken(DelegateOnSuccess onSuccess, DelegateOnFail onFail);
    void GameStart(const std::string& gid);
    void GameEnd(const std::string& gid, bool cleared);
    /// Sends the player's records that travel.
    void Save();

    /// Sends an awaited packet; without a held token it waits for one (but the login and the
    /// token request leave at once). A packet whose token the server refuses (401) renews the
    /// token once and is sent again; a second refusal or a failed renewal is its failure.
    void SendAndWaitPacket(std::string strData, E_Packet ePacket, DelegateOnReceive onReceive, DelegateOnSuccess onSuccess,
                           DelegateOnFail onFail, bool bShowLoading, bool bRenewed = false);
    template <class T>
    void SendAndWaitPacket(const T& data, E_Packet ePacket, DelegateOnReceive onReceive, DelegateOnSuccess onSuccess,
                           DelegateOnFail onFail, bool bShowLoading) {
        SendAndWaitPacket(data.ToJsonText(), ePacket, std::move(onReceive), std::move(onSuccess), std::move(onFail), bShowLoading);
    }
    /// The fire-and-forget gate: a packet without a verified connection or a token is dropped.
    template <class T>
    void SendPacket(const T& data, E_Packet ePacket) {
        if (!IsConnectionVerified()) return;
        SendLocalPacket(data.ToJsonText(), ePacket);
    }
    /// Reads an answer record; false, with the record cleared, when the text is not one.
    template <class T>
    static bool TryGetPacketFromString(const std::string& strData, T& packet) {
        return T::FromJsonText(strData, packet);
    }

    /// The one failure path of awaited packets: `onFail` first, then the logged error.
    void ExecuteError(int code, const std::string& message, const DelegateOnFail& onFail);

    /// The login's and the token request's readers.
    bool OnAuthLogin(const std::string& strData, E_Packet ePacket, const DelegateOnFail& onFail);
    bool OnAuthToken(const std::string& strData, E_Packet ePacket, const DelegateOnFail& onFail);

    /// Requests on the wire and free for reuse.
    std::size_t requestsInUse() const { return _listUseRequest.size(); }
    std::size_t requestsAvailable() const { return _listAvailableRequest.size(); }

private:
    struct Request {
        platform::HttpRequest http;
        platform::HttpRequestId id = 0;
        bool finished = false;
        platform::HttpResponse response;
    };
    using RequestPtr = std::shared_ptr<Request>;

    static bool IsConnectionVerified();
    /// An answer that is unreadable or carries a server error ends in the failure path.
    bool CheckAnswer(bool readable, const ErrorInfo& error, const std::string& strData, E_Packet ePacket,
                     const DelegateOnFail& onFail);
    /// Holds the answer's token; one that is missing or not a plain token fails the login or
    /// the renewal instead, keeping the held one.
    bool TakeToken(const std::string& token, E_Packet ePacket, const DelegateOnFail& onFail);
    /// Sends without waiting; a refused token is renewed once as for an awaited packet.
    void SendLocalPacket(std::string strData, E_Packet ePacket, bool bRenewed = false);
    /// The answer refused the packet's token and it has not been renewed for it yet.
    static bool IsRefusedToken(const platform::HttpResponse& response, E_Packet ePacket, bool bRenewed);
    RequestPtr GetHttpRequest(const std::string& url);
    RequestPtr SendPacketToServer(const std::string& strData, const std::string& path, E_Packet ePacket,
                                  std::function<void(const RequestPtr&)> onFinished);
    void ReturnRequest(const RequestPtr& request);
    void OnAnswer(const RequestPtr& request, E_Packet ePacket, const DelegateOnReceive& onReceive,
                  const DelegateOnSuccess& onSuccess, const DelegateOnFail& onFail, bool bRenewed);
    platform::HttpClient* Http();

    std::vector<RequestPtr> _listAvailableRequest;
    std::vector<RequestPtr> _listUseRequest;
    /// Shared by the instances a reconnect makes, so one connection serves them all.
    static inline rt::Handle<NetworkHttpHost> _host;
};

}  // namespace Brimlet
