/*
 * Posts JSON packets to the game server and routes the answers. Awaited packets pass through
 * SendAndWaitPacket to OnAnswer, which runs a reader and then the success callback. Packets from
 * SendPacket go to SendLocalPacket, which ignores the answer's body. Both paths share
 * SendPacketToServer, and on a 401 both may fetch a token through AuthToken and resend with
 * bRenewed set, which rules out a second renewal. Request objects are pooled and reset on reuse,
 * so whatever is needed from one must be copied before another packet is sent.
 */
#include "network/NetworkManager.h"

#include <limits>

#include "foundation/Debug.h"
#include "network/AccessToken.h"
#include "network/IRVManager.h"
#include "network/SaveDataRanges.h"
#include "network/GamePackets.h"
#include "network/NetworkHttpHost.h"
#include "ui/CoverManager.h"
#include "userdata/GameConfig.h"
#include "userdata/SaveData.h"
#include "userdata/UserData.h"

namespace Brimlet {

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

std::string NetworkManager::GetURI(E_Packet ePacket) {
    switch (ePacket) {
        case E_Packet::AUTH_LOGIN: return "auth/login";
        case E_Packet::AUTH_TOKEN: return "auth/token";
        case E_Packet::GAME_START: return "game/start";
        case E_Packet::GAME_END: return "game/end";
        case E_Packet::SAVE: return "save";
        default: return "";
    }
}

// The reader's return value decides the outcome: onSuccess runs only after OnAuthLogin has
// accepted the token and applied the answer.
void NetworkManager::AuthLogin(DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    UserData& user = UserData::Instance();
    AuthLoginReq req{user.GetDeviceID(), UserData::GetPlatform(), user.GetAdId(), GameConfig::BUNDLE_VERSION};
    SendAndWaitPacket(
        req, E_Packet::AUTH_LOGIN,
        [this](const std::string& strData, E_Packet ePacket, DelegateOnFail fail) { return OnAuthLogin(strData, ePacket, fail); },
        std::move(onSuccess), std::move(onFail), false);
}

void NetworkManager::AuthToken(DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    BRIM_LOG("NetworkManager: auth/token requested");
    AuthTokenReq req{UserData::Instance().GetDeviceID(), UserData::GetPlatform()};
    SendAndWaitPacket(
        req, E_Packet::AUTH_TOKEN,
        [this](const std::string& strData, E_Packet ePacket, DelegateOnFail fail) { return OnAuthToken(strData, ePacket, fail); },
        std::move(onSuccess), std::move(onFail), false);
}

void NetworkManager::GameStart(const std::string& gid) { SendPacket(GameStartReq{gid}, E_Packet::GAME_START); }

void NetworkManager::GameEnd(const std::string& gid, bool cleared) {
    SendPacket(GameEndReq{gid, cleared ? "true" : "false"}, E_Packet::GAME_END);
}

// The records are gathered before SendPacket checks the connection, so that work is done even when
// the packet is then dropped.
void NetworkManager::Save() { SendPacket(SaveReq{SaveData::GetData()}, E_Packet::SAVE); }

void NetworkManager::SendAndWaitPacket(std::string strData, E_Packet ePacket, DelegateOnReceive onReceive,
                                       DelegateOnSuccess onSuccess, DelegateOnFail onFail, bool bShowLoading, bool bRenewed) {
    // Without a game server the path alone would be taken for a host name: the packet fails at once.
    if (baseURL.empty()) {
        Debug::LogWarning("NetworkManager: no game server is set; " + GetURI(ePacket) + " is not sent");
        if (onFail) onFail();
        return;
    }
    AccessToken& token = AccessToken::Instance();
    // AUTH_TOKEN has to be exempt: a token request held back until a token exists would wait for
    // itself. Other packets are handed to AccessToken with their callbacks, and nothing is sent
    // from here.
    if (!AccessToken::IsAccessTokenPacket(ePacket) && ePacket != E_Packet::AUTH_TOKEN && token.IsEmpty()) {
        token.SavePacketAndRequestAccesToken(std::move(strData), ePacket, std::move(onReceive), std::move(onSuccess),
                                             std::move(onFail));
        return;
    }
    SendPacketToServer(strData, GetURI(ePacket), ePacket,
                       [this, ePacket, onReceive = std::move(onReceive), onSuccess = std::move(onSuccess),
                        onFail = std::move(onFail), bRenewed](const RequestPtr& request) {
                           OnAnswer(request, ePacket, onReceive, onSuccess, onFail, bRenewed);
                       });
    if (bShowLoading) CoverManager::Instance()->ShowDelay(CoverManager::E_Type::NETWORK, true, 0.5f);
}

bool NetworkManager::IsRefusedToken(const platform::HttpResponse& response, E_Packet ePacket, bool bRenewed) {
    // AUTH_TOKEN is left out because a refused token request would otherwise start another one,
    // and so on without end. bRenewed limits any other packet to one renewal: its second 401 is
    // treated as an ordinary failure.
    return response.status == 401 && !bRenewed && ePacket != E_Packet::AUTH_TOKEN && !AccessToken::IsAccessTokenPacket(ePacket);
}

void NetworkManager::OnAnswer(const RequestPtr& request, E_Packet ePacket, const DelegateOnReceive& onReceive,
                              const DelegateOnSuccess& onSuccess, const DelegateOnFail& onFail, bool bRenewed) {
    // The loading cover goes before any callback runs. A resend after a renewal passes false for
    // bShowLoading, so it does not bring the cover back.
    if (CoverManager::HasInstance()) CoverManager::Instance()->Hide(CoverManager::E_Type::NETWORK);
    ReturnRequest(request);
    // Copied: the request object may be reused by a packet sent from the callbacks.
    const platform::HttpResponse response = request->response;
    if (IsRefusedToken(response, ePacket, bRenewed)) {
        Debug::LogWarning("NetworkManager: the token was refused for " + GetURI(ePacket) + "; it is renewed and the packet sent again");
        // The body is copied into the lambda before AuthToken starts. That call may take this same
        // request object from the pool and reset it, which would leave nothing to resend.
        AuthToken(
            [this, data = request->http.body, ePacket, onReceive, onSuccess, onFail] {
                SendAndWaitPacket(data, ePacket, onReceive, onSuccess, onFail, false, true);
            },
            [this, ePacket, onFail] { ExecuteError(401, "The token could not be renewed for " + GetURI(ePacket), onFail); });
        return;
    }
    // A failed request is reported with code -1 and the client's message; the HTTP status is not
    // passed on. A second 401 also ends here.
    if (!response.ok()) return ExecuteError(-1, response.message, onFail);
    if (response.body.empty()) return ExecuteError(-1, response.body, onFail);
    // A reader that returns false has already called onFail through ExecuteError. Calling it here
    // as well would run it twice.
    if (onReceive && onReceive(response.body, ePacket, onFail) && onSuccess) onSuccess();
}

void NetworkManager::ExecuteError(int code, const std::string& message, const DelegateOnFail& onFail) {
    if (onFail) onFail();
    Debug::LogError(Format("{0}\n{1}", code, message));
}

bool NetworkManager::CheckAnswer(bool readable, const ErrorInfo& error, const std::string& strData, E_Packet ePacket,
                                 const DelegateOnFail& onFail) {
    // Readability comes first, because the error record means something only once the text has
    // been parsed. Any error code other than 0 is the server's own refusal.
    if (!readable) {
        // Not the text itself: it may hold the token.
        ExecuteError(-1, Format("The answer of {0} is unreadable ({1} bytes)", GetURI(ePacket), strData.size()), onFail);
        return false;
    }
    if (error.code != 0) {
        ExecuteError(error.code, error.message, onFail);
        return false;
    }
    return true;
}

bool NetworkManager::OnAuthLogin(const std::string& strData, E_Packet ePacket, const DelegateOnFail& onFail) {
    AuthLoginRes res;
    const bool readable = AuthLoginRes::FromJsonText(strData, res, GameConfig::option);
    if (!CheckAnswer(readable, res.error, strData, ePacket, onFail)) return false;
    // The token is taken before the user data and options below are touched, so an answer with an
    // unusable token fails the login without applying them.
    if (!TakeToken(res.authToken, ePacket, onFail)) return false;
    UserData& user = UserData::Instance();
    user.commonData().uid = Format("{0}", res.uid);
    user.PiggyBankData().SetDataFromServer(res.gameSpec.PIGGY_BANK_STEP_1_ON, res.gameSpec.PIGGY_BANK_STEP_2_ON,
                                           res.gameSpec.PIGGY_BANK_STEP_3_ON);
    // An answerMaxLevel of 0 leaves the version, options, time, move conditions and ad settings as
    // they were. The token, user id and piggy bank steps are applied in either case.
    if (res.answerMaxLevel != 0) {
        GameConfig::version = res.version;
        GameConfig::ReplaceOption(res.gameSpec);
        // The time is held as an int, so the range is checked before the cast: 2147483648 or a
        // negative time is logged and not applied, and the login goes on.
        if (res.serverTime >= 0 && res.serverTime <= std::numeric_limits<int>::max()) {
            user.SetNowByServer(static_cast<int>(res.serverTime));
        } else {
            Debug::LogError(Format("The server's time {0} is out of range; the held time is kept", res.serverTime));
        }
        GameConfig::gameMoveConditions = res.gameMoveConditions;
        GameConfig::adConfig.optionAd = res.gameSpecAd;
    }
    if (user.commonData().isFirstLaunch) {
        // An empty `why` means the records passed the check. A failed check does not fail the
        // login: the device keeps its records and onSuccess still runs. MAX_LEVEL is read from
        // GameConfig::option after the options step above.
        if (const std::string why = CheckSaveDataRanges(res.saveData, GameConfig::option.MAX_LEVEL); why.empty()) {
            user.SetDatas(res.saveData);
        } else {
            Debug::LogWarning(Format("The server's save data is not applied: {0}; the device's records are kept", why));
        }
    }
    return true;
}

bool NetworkManager::OnAuthToken(const std::string& strData, E_Packet ePacket, const DelegateOnFail& onFail) {
    AuthTokenRes res;
    const bool readable = TryGetPacketFromString(strData, res);
    if (!CheckAnswer(readable, res.error, strData, ePacket, onFail)) return false;
    // Goes through the same checks as a login, but changes nothing except the held token.
    return TakeToken(res.authToken, ePacket, onFail);
}

bool NetworkManager::TakeToken(const std::string& token, E_Packet ePacket, const DelegateOnFail& onFail) {
    if (AccessToken::Instance().SetData(token)) return true;
    // Never the token itself: it is a secret even when it is unusable.
    ExecuteError(-1, Format("The answer of {0} holds no usable token ({1} characters); the held token is kept", GetURI(ePacket),
                            token.size()),
                 onFail);
    return false;
}

bool NetworkManager::IsConnectionVerified() {
    // With no IRVManager in place the connection counts as unverified, so SendPacket drops its
    // packets.
    return IRVManager::HasInstance() && IRVManager::Instance()->currentNetStatus() == platform::NetStatus::NetVerified;
}

void NetworkManager::SendLocalPacket(std::string strData, E_Packet ePacket, bool bRenewed) {
    if (!AccessToken::IsAccessTokenPacket(ePacket) && AccessToken::Instance().IsEmpty()) return;
    SendPacketToServer(strData, GetURI(ePacket), ePacket, [this, ePacket, bRenewed](const RequestPtr& request) {
        ReturnRequest(request);
        // Only a reference, unlike the copy in OnAnswer: once AuthToken is called below, the
        // request may be reset, so the response must not be read after that.
        const platform::HttpResponse& response = request->response;
        if (IsRefusedToken(response, ePacket, bRenewed)) {
            Debug::LogWarning("NetworkManager: the token was refused for " + GetURI(ePacket) + "; it is renewed and the packet sent again");
            // The resend calls SendLocalPacket directly with bRenewed set. If it gets a 401 again,
            // it falls through to the error log instead of asking for another token.
            AuthToken([this, data = request->http.body, ePacket] { SendLocalPacket(data, ePacket, true); },
                      [ePacket] { Debug::LogError("NetworkManager: the token could not be renewed; " + GetURI(ePacket) + " is not sent"); });
            return;
        }
        // The local records stay the source; the next save sends them again.
        if (bRenewed && !response.ok()) Debug::LogError(Format("NetworkManager: {0} failed ({1}): {2}", GetURI(ePacket), response.status, response.message));
    });
}

NetworkManager::RequestPtr NetworkManager::GetHttpRequest(const std::string& url) {
    RequestPtr request;
    if (!_listAvailableRequest.empty()) {
        // The object is reset in place, so anyone still holding this pointer sees the new packet's
        // fields and not the old answer.
        request = _listAvailableRequest.front();
        _listAvailableRequest.erase(_listAvailableRequest.begin());
        *request = Request();
    } else {
        request = std::make_shared<Request>();
    }
    request->http.url = url;
    return request;
}

NetworkManager::RequestPtr NetworkManager::SendPacketToServer(const std::string& strData, const std::string& path, E_Packet ePacket,
                                                              std::function<void(const RequestPtr&)> onFinished) {
    RequestPtr request = GetHttpRequest(baseURL + path);
    // The request stays in this list until onFinished passes it to ReturnRequest, which both
    // callers do first. A new caller must do the same, or the object never returns to the pool.
    _listUseRequest.push_back(request);
    request->http.method = platform::HttpMethod::Post;
    request->http.headers = {{"Content-Type", "application/json"}};
    const AccessToken& token = AccessToken::Instance();
    if (!AccessToken::IsAccessTokenPacket(ePacket) && !token.IsEmpty()) request->http.headers.emplace_back("Authorization", token.GetToken());
    request->http.body = strData;
    // The lambda shares ownership of the request, which keeps it alive until the answer is in,
    // whatever the caller does with the returned pointer.
    auto finish = [request, onFinished = std::move(onFinished)](const platform::HttpResponse& response) {
        request->finished = true;
        request->response = response;
        onFinished(request);
    };
    platform::HttpClient* http = Http();
    // Without an engine the packet fails at once: onFinished, and with it the failure callback,
    // runs before this function returns. The request's id then stays 0.
    if (!http) {
        platform::HttpResponse none;
        none.error = platform::HttpError::Network;
        none.message = "no engine to carry the request";
        finish(none);
        return request;
    }
    request->id = http->Send(request->http, std::move(finish));
    return request;
}

void NetworkManager::ReturnRequest(const RequestPtr& request) {
    // A request that is not in use is ignored, so returning it twice cannot put it into the pool
    // twice. The loop must end after the erase, which invalidates the iterator.
    for (auto it = _listUseRequest.begin(); it != _listUseRequest.end(); ++it) {
        if (*it != request) continue;
        _listUseRequest.erase(it);
        _listAvailableRequest.push_back(request);
        return;
    }
}

platform::HttpClient* NetworkManager::Http() {
    // The host is made on first use, or again when the handle no longer holds one. httpOptions is
    // read only at that moment, so later changes do not reach an existing client.
    if (!_host) {
        if (!rt::Engine::TryCurrent()) return nullptr;
        _host = NetworkHttpHost::Create(httpOptions);
    }
    return _host->http();
}

}  // namespace Brimlet
