/*
 * Turns a server token into a header value and holds packets back until one arrives. The first
 * packet saved starts the token request, and later ones only join the list. Either outcome passes
 * through OnCommon, which ends the loading state; then the last packet is resent on success, or
 * the first one's failure callback runs on failure.
 */
#include "network/AccessToken.h"

#include "foundation/Format.h"

namespace Brimlet {

bool AccessToken::IsPlainToken(std::string_view token) {
    constexpr std::size_t kMaxLength = 4096;
    if (token.empty() || token.size() > kMaxLength) return false;
    for (const char c : token) {
        // Bytes above 0x7F are refused whether char is signed or not: they compare either as
        // negative, below 0x21, or as more than 0x7E.
        if (c < 0x21 || c > 0x7E) return false;
    }
    return true;
}

bool AccessToken::SetData(const std::string& token) {
    if (!IsPlainToken(token)) return false;
    _strToken = Format("Bearer {0}", token);
    return true;
}

void AccessToken::SavePacketAndRequestAccesToken(std::string data, NetworkManager::E_Packet ePacket,
                                                 NetworkManager::DelegateOnReceive onReceive,
                                                 NetworkManager::DelegateOnSuccess onSuccess,
                                                 NetworkManager::DelegateOnFail onFail) {
    _listWaitPacketItem.push_back({std::move(data), ePacket, std::move(onReceive), std::move(onSuccess), std::move(onFail)});
    if (_bLoading) return;
    _bLoading = true;
    // The holder may be replaced while the request runs; the answer goes to this one.
    NetworkManager::Instance().AuthToken([this] { OnSuccess(); }, [this] { OnFail(); });
}

void AccessToken::OnSuccess() {
    // Taken out first: the resend may queue anew if the token went missing again.
    std::vector<WaitPacketItem> items = std::move(_listWaitPacketItem);
    // Must come before the resend: with _bLoading still set, a packet queued anew would start no
    // token request and wait for nothing.
    OnCommon();
    if (items.empty() || !items.back().onReceive) return;
    WaitPacketItem& last = items.back();
    NetworkManager::Instance().SendAndWaitPacket(std::move(last.data), last.ePacket, std::move(last.onReceive),
                                                 std::move(last.onSuccess), std::move(last.onFail), false);
}

void AccessToken::OnFail() {
    std::vector<WaitPacketItem> items = std::move(_listWaitPacketItem);
    OnCommon();
    if (!items.empty() && items.front().onFail) items.front().onFail();
}

void AccessToken::OnCommon() {
    _listWaitPacketItem.clear();
    _bLoading = false;
}

}  // namespace Brimlet
