/*
 * Derives second counts, calendar day gaps and padded clock texts from a replaceable wall clock.
 * Each reading of the present passes through GetCurrentTimeSecondFromEpoch64, so a clock given to
 * SetClock also moves the gaps, the targets and the day counts. The text helpers depend on their
 * arguments alone.
 */
#include "foundation/Utils.h"

#include <chrono>

namespace Brimlet {
namespace {

// Built on first use, so it exists even when SetClock is called during static initialisation.
Utils::WallClock& Clock() {
    static Utils::WallClock clock;
    return clock;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day) {
    return std::chrono::sys_days(std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(month),
                                                             std::chrono::day(day)))
        .time_since_epoch()
        .count();
}

}  // namespace

void Utils::SetClock(WallClock clock) { Clock() = std::move(clock); }

int64_t Utils::GetCurrentTimeSecondFromEpoch64() {
    if (Clock()) return Clock()();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Utils::ToLocalTime(int64_t secondsFromEpoch) {
    const std::time_t t = static_cast<std::time_t>(secondsFromEpoch);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

int Utils::GetCurrentTimeSecondFromEpoch() { return static_cast<int>(GetCurrentTimeSecondFromEpoch64()); }

// Positive while the target lies ahead, negative once it has passed: target 100 at time 130 gives
// -30.
int Utils::GetTimeSecondGapFromNow(int targetsecond_) { return targetsecond_ - GetCurrentTimeSecondFromEpoch(); }

int Utils::GetTargetTimeSecondFromEpoch(int delaySecond_) { return GetCurrentTimeSecondFromEpoch() + delaySecond_; }

int Utils::GetDayGapFromCertainTime(int time_) {
    // Counted on calendar dates, not as elapsed time over 86400: a day of 23 or 25 hours is
    // still one day.
    const std::tm then = ToLocalTime(time_);
    const std::tm now = ToLocalTime(GetCurrentTimeSecondFromEpoch64());
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections. From 23:59 on 31 December
    // to 00:01 on 1 January is 1.
    return static_cast<int>(DaysFromCivil(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday) -
                            DaysFromCivil(then.tm_year + 1900, then.tm_mon + 1, then.tm_mday));
}

std::string Utils::GetIntFormatToThreeDigitString(int value) {
    // 7 gives "007" and 42 gives "042"; 1234 keeps its four digits.
    if (value <= 9) return "00" + std::to_string(value);
    if (value <= 99) return "0" + std::to_string(value);
    return std::to_string(value);
}

std::string Utils::GetIntFormatToTwoDigitString(int value) {
    return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

std::string Utils::makeTwoDigit(int number_) { return GetIntFormatToTwoDigitString(number_); }

std::string Utils::parseMinSec(int sec_, bool useTwoDigitMin_) {
    // Minutes do not roll over into hours: 3725 seconds give "62:05".
    const int minutes = sec_ / 60;
    return (useTwoDigitMin_ ? makeTwoDigit(minutes) : std::to_string(minutes)) + ":" + makeTwoDigit(sec_ % 60);
}

std::string Utils::parseHourMinSec(int sec_, bool useTwoDigitMin_) {
    const int hours = sec_ / 3600;
    // For 3725 seconds the hours are 1, the remainder 125 holds 2 minutes, and 3725 % 60 leaves 5.
    const int minutes = sec_ % 3600 / 60;
    auto part = [&](int v) { return useTwoDigitMin_ ? makeTwoDigit(v) : std::to_string(v); };
    return part(hours) + ":" + part(minutes) + ":" + makeTwoDigit(sec_ % 60);
}

}  // namespace Brimlet
