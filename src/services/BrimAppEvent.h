// The client of the own event service. For now it keeps its token and user id and logs the
// "user_engagement" event of every start; the posts come with the client itself.
#pragma once

#include <string>
#include <utility>

#include "foundation/Debug.h"

namespace Brimlet {

class BrimAppEvent {
public:
    /// Makes the client usable and reports the start.
    static void Initialize(std::string token, std::string uid) {
        _token = std::move(token);
        _uid = std::move(uid);
        Debug::Log("BrimAppEvent: user_engagement");
    }
    static const std::string& token() { return _token; }
    static const std::string& uid() { return _uid; }

private:
    static inline std::string _token;
    static inline std::string _uid;
};

}  // namespace Brimlet
