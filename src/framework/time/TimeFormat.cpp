/*
 * Turns a number of seconds into display text. Each function first reduces its input to whole,
 * non-negative seconds with WholeSeconds, then splits it into units and pads them with TrimZero
 * where the format needs two digits.
 */
#include "framework/time/TimeFormat.h"

#include "framework/time/TimeUnits.h"

#include <fmt/core.h>

namespace ringside::GameFramework::TimeFormat {
namespace {

int WholeSeconds(float s) {
    // 3.9 gives 3. NaN fails the comparison and gives 0 as well.
    return s > 0 ? static_cast<int>(s) : 0;
}

}  // namespace

std::string TrimZero(int value) {
    return fmt::format("{}{}", value <= 9 ? "0" : "", value);
}

std::string Connect(const std::vector<std::string>& strs) {
    std::string text;
    for (const std::string& part : strs) text += part;
    return text;
}

std::string SecondToDaysStr(float s) {
    return fmt::format("{}day {}", DurationParts(WholeSeconds(s)).days, SecondToHoursStr(s));
}

std::string SecondToHoursStr(float s) {
    const DurationParts parts(WholeSeconds(s));
    return Connect({TrimZero(parts.hours), ":", TrimZero(parts.minutes), ":", TrimZero(parts.seconds)});
}

std::string SecondToHoursStr2(float s) {
    // Tests s itself, because WholeSeconds would turn a negative value into 0 and hide the
    // difference.
    if (s < 0) return "0h0m";
    const DurationParts parts(WholeSeconds(s));
    std::string text;
    if (parts.hours > 0) text += fmt::format("{}h", parts.hours);
    if (parts.minutes > 0) text += fmt::format("{}m", parts.minutes);
    return text;
}

std::string SecondToMinStr(float s) {
    const int total = WholeSeconds(s);
    // Minutes are not carried into hours: 3665 seconds read "61:05".
    return Connect({TrimZero(total / kSecondsPerMinute), ":", TrimZero(total % kSecondsPerMinute)});
}

}  // namespace ringside::GameFramework::TimeFormat
