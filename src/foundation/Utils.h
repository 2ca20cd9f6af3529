// Time in seconds since 1970, clock texts and shared constants. The wall clock can be replaced,
// so that tests run on a fake one.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "runtime/Color.h"
#include "runtime/Math.h"

namespace Brimlet {

class Utils {
public:
    static constexpr rt::Vec3 v3One{1, 1, 1};
    static constexpr rt::Vec3 v3Zero{0, 0, 0};
    static constexpr rt::Vec3 v3Up{0, 1, 0};
    /// Plus x: its users shake along x by multiples of it.
    static constexpr rt::Vec3 v3Left{1, 0, 0};
    static constexpr rt::Color cClear{0, 0, 0, 0};
    static constexpr rt::Color cBlackAlpha{0, 0, 0, 1};
    /// 1970-01-01 00:00:00 UTC, in seconds since itself.
    static constexpr int64_t epochStart = 0;

    /// Seconds since 1970 (UTC) now; an empty clock restores the system clock.
    using WallClock = std::function<int64_t()>;
    static void SetClock(WallClock clock);
    static int64_t GetCurrentTimeSecondFromEpoch64();
    /// The local calendar time of a moment in seconds since 1970 (the TZ rules of the system).
    static std::tm ToLocalTime(int64_t secondsFromEpoch);

    // Whole seconds as 32-bit integers, as the records store them.
    static int GetCurrentTimeSecondFromEpoch();
    static int GetTimeSecondGapFromNow(int targetsecond_);
    static int GetTargetTimeSecondFromEpoch(int delaySecond_);
    /// Local calendar days from the day of `time_` to today: 0 for earlier today, 1 for any time
    /// yesterday, also across a change to or from summer time.
    static int GetDayGapFromCertainTime(int time_);

    static std::string GetIntFormatToThreeDigitString(int value);
    static std::string GetIntFormatToTwoDigitString(int value);
    static std::string makeTwoDigit(int number_);
    /// "7:05", or "07:05" with two-digit minutes.
    static std::string parseMinSec(int sec_, bool useTwoDigitMin_);
    /// "1:2:05", or "01:02:05" with two-digit hours and minutes.
    static std::string parseHourMinSec(int sec_, bool useTwoDigitMin_);
};

}  // namespace Brimlet
