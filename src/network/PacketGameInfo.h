// One level record as the level tables, the device cache and the level-data service carry it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Brimlet {

struct PacketGameInfo {
    int gid = 0;
    int difficulty = 0;
    std::string clear_condition;
    int items = 0;
    int boosters = 0;
    int move_cnt = 0;
    int powerup = 0;
    std::string drop_data;
    std::string board_data;
    std::string system_data;
    std::string mission_data;

    /// Why the record as read is unusable (a missing key, a wrong type); empty when well formed.
    /// Such a record keeps its place in its table and is refused when served.
    std::string readError;
    /// The record's own JSON text when it was unusable, written back unchanged.
    std::string rawJson;

    /// Reads a record; a key that is absent or of the wrong type fills `readError`.
    static PacketGameInfo FromJson(const nlohmann::ordered_json& record);
    /// The record in its declared key order (or the unusable record as it was read).
    nlohmann::ordered_json ToJson() const;
};

}  // namespace Brimlet
