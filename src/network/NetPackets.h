// Request and response records of the level-data commands. A request is written as JSON into
// the form field "commands"; the answer is read back as a response record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/PacketGameInfo.h"

namespace Brimlet {

/// Base of request records.
class ReqPacketBase {
public:
    virtual ~ReqPacketBase() = default;
    /// The record as JSON text; empty when it cannot be written.
    virtual std::string ToJsonText() const { return "{}"; }
};

/// Base of response records.
class ResPacketBase {
public:
    static constexpr std::string_view ResultSuccess = "true";

    virtual ~ResPacketBase() = default;
    bool IsError() const { return result != ResultSuccess; }

    std::string result;
    int error = 0;
};

struct PacketLevelDataParam {
    std::string target;
    int start = 0;
    int end = 0;
};

class ReqPacketLevelData : public ReqPacketBase {
public:
    std::string ToJsonText() const override;

    std::string cmd;
    std::string table;
    PacketLevelDataParam param;
};

class ResPacketLevelData : public ResPacketBase {
public:
    /// Reads the trimmed answer text; nothing when it is not such a record.
    static std::optional<ResPacketLevelData> FromJsonText(std::string_view text);

    std::vector<PacketGameInfo> game;
};

}  // namespace Brimlet
