// The records of the persistent timers: one timer, and the moment the timers were saved.
#pragma once

#include <cstdint>
#include <string_view>

namespace Brimlet {

struct TimerItem {
    /// -1 while the item waits in the pool.
    int id = -1;
    /// Seconds left; nothing stops a timer at zero.
    float remainSeconds = 0.0f;

    template <class Archive>
    void serialize(Archive& archive, std::uint32_t) {
        archive(id, remainSeconds);
    }
};

/// When the timers were last saved, in UTC seconds since 1970.
struct DateTime {
    static constexpr std::string_view kRecordName = "DateTime";
    int64_t utcSeconds = 0;

    template <class Archive>
    void serialize(Archive& archive, std::uint32_t) {
        archive(utcSeconds);
    }
};

}  // namespace Brimlet
