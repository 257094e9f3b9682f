/*
 * Formats durations, converts integer time stamps to and from wall clock time, and counts down to
 * the end of a yearly period. The conversions in both directions start from StampBase, so a stamp
 * turned into a LocalTime and back is unchanged.
 */
#include "framework/time/TimeHelper.h"

#include "framework/time/TimeManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace ringside::GameFramework::TimeHelper {
namespace {

// A day of the year is written as month times this plus day, so 25 December is 1225 and such
// numbers compare in calendar order.
constexpr int kMonthPlace = 100;

/// What the wall clock showed at the instant from which time stamps count.
LocalTime StampBase() {
    const std::time_t instant = TimeManager::defaultTime.milliseconds / kMillisecondsPerSecond;
    std::tm local{};
    localtime_r(&instant, &local);
    // Eight hours ahead of UTC, tm_gmtoff is 28800, so stamp 0 reads eight hours later than
    // defaultTime.
    return TimeManager::defaultTime.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

int SecondsBetween(LocalTime from, LocalTime to) {
    // Part seconds are dropped, and the result is negative when to lies before from.
    return static_cast<int>((to.milliseconds - from.milliseconds) / kMillisecondsPerSecond);
}

}  // namespace

std::string ToDDHHMMSS(int sec) {
    const DurationParts time(sec);
    std::vector<std::string> parts;
    if (time.days > 0) parts.push_back(fmt::format("{}d", time.days));
    if (time.hours > 0) parts.push_back(fmt::format("{:02}h", time.hours));
    parts.push_back(fmt::format("{:02}m", time.minutes));
    parts.push_back(fmt::format("{:02}s", time.seconds));
    // Shows just the two leading parts: 3700 seconds give "01h01m". Minutes and seconds are always
    // added, so parts[1] exists.
    return parts[0] + parts[1];
}

std::string ToHHMMSS(int sec) {
    const DurationParts time(sec);
    // Hours come from the full count, so days run on into them: 90061 seconds give "25:01:01".
    return fmt::format("{}:{:02}:{:02}", sec / kSecondsPerHour, time.minutes, time.seconds);
}

std::string MSecondToString(int totalMs) {
    const int seconds = totalMs / kMillisecondsPerSecond;
    const int milliseconds = totalMs % kMillisecondsPerSecond;
    // 5042 ms give "5.042", and from a minute up 61005 ms give "1:01.005".
    if (seconds < kSecondsPerMinute) return fmt::format("{}.{:03}", seconds, milliseconds);
    return fmt::format("{}:{:02}.{:03}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute, milliseconds);
}

std::string ToMMSS(const std::vector<int>& time) {
    // A list with one element makes at(1) throw std::out_of_range.
    return time.empty() ? "" : fmt::format("{:02}:{:02}", time[0], time.at(1));
}

int ToTimestamp(LocalTime t) {
    return SecondsBetween(StampBase(), t);
}

LocalTime ToDateTime(int timeStamp) {
    return StampBase().AddSeconds(timeStamp);
}

std::string ToDateTimeString(int timeStamp) {
    return ToDateTime(timeStamp).Format("%A, %d %B %Y");
}

std::string ToLongTimeString(int timeStamp) {
    return ToDateTime(timeStamp).Format("%A, %d %B %Y %H:%M:%S");
}

int GetLeftTime(int startTime, int endTime) {
    // A 0 at either end means there is no period to count down.
    if (startTime == 0 || endTime == 0) return 0;
    const LocalTime now = LocalTime::Now();
    const LocalTime::Date date = now.GetDate();
    const int today = date.month * kMonthPlace + date.day;
    const bool hasBegun = today >= startTime;
    const bool endsThisYear = today <= endTime;
    const bool spansNewYear = endTime < startTime;
    // A period over New Year, such as 1220 to 105, excludes only the gap between its end and its
    // start, so one true test is enough. Any other period needs both.
    if (spansNewYear ? !hasBegun && !endsThisYear : !hasBegun || !endsThisYear) return 0;

    // For 1220 to 105, 28 December is past 105, so the end falls in the next year; on 3 January it
    // falls in the current one.
    const int endYear = endsThisYear ? date.year : date.year + 1;
    // The last day counts in full, so the end is the start of the day after. For 1231 that is day
    // 32, which FromDate carries over to 1 January.
    const LocalTime end = LocalTime::FromDate({endYear, endTime / kMonthPlace, endTime % kMonthPlace + 1});
    return std::max(SecondsBetween(now, end), 0);
}

}  // namespace ringside::GameFramework::TimeHelper
