// The game server's request and answer records. Requests are written as JSON with their fields
// in declaration order; answers are outside input, read field by field with a default for an
// absent one and refused as a whole when a field has the wrong kind of value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/ADConfig.h"
#include "userdata/GameConfig.h"
#include "userdata/GameSpec.h"
#include "userdata/SaveData.h"

class SPEC_GamePlayConditions;

namespace Brimlet {

/// A server's error; code 0 means none.
struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct AuthLoginReq {
    std::string deviceId;
    std::string device;
    std::string adId;
    std::string version;

    std::string ToJsonText() const;
};

struct AuthTokenReq {
    std::string deviceId;
    std::string device;

    std::string ToJsonText() const;
};

struct GameStartReq {
    std::string gid;

    std::string ToJsonText() const;
};

struct GameEndReq {
    std::string gid;
    std::string game_result;

    std::string ToJsonText() const;
};

struct SaveReq {
    SaveData saveData;

    std::string ToJsonText() const;
};

struct AuthLoginRes {
    std::string authToken;
    AuthLoginVersion version;
    ErrorInfo error;
    int uid = 0;
    /// Seconds since 1970; held wide, the server's clock may pass 2038.
    std::int64_t serverTime = 0;
    /// The answer's options over the ones held when it was read: an absent option keeps its
    /// value instead of becoming 0.
    GameSpec gameSpec;
    /// The answer's own MAX_LEVEL (0 when absent): 0 means the answer carries no options.
    int answerMaxLevel = 0;
    std::shared_ptr<SPEC_GamePlayConditions> gameMoveConditions;
    SaveData saveData;
    std::vector<GameSpecAd> gameSpecAd;

    /// False (with `out` cleared) when the text is not such a record. `currentOptions` are the
    /// options the answer's are laid over.
    static bool FromJsonText(std::string_view text, AuthLoginRes& out, const GameSpec& currentOptions);
};

struct AuthTokenRes {
    std::string authToken;
    ErrorInfo error;
    int uid = 0;

    /// False (with `out` cleared) when the text is not such a record.
    static bool FromJsonText(std::string_view text, AuthTokenRes& out);
};

}  // namespace Brimlet
