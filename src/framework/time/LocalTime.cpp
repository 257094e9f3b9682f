/*
 * Converts between a millisecond count and calendar fields with the UTC functions of the C
 * library, which apply no offset or daylight saving. GetDate and Format both read the fields
 * through Calendar, and FromDate goes the other way.
 */
#include "framework/time/LocalTime.h"

#include "engine/core/Runtime.h"
#include "framework/time/TimeUnits.h"

#include <cmath>
#include <ctime>

// Having no time zone, a local time is converted as if it were universal time.
namespace ringside {
namespace {

constexpr int kFirstCalendarYear = 1900;

std::tm Calendar(LocalTime time) {
    const auto seconds =
        static_cast<std::time_t>(std::floor(static_cast<double>(time.milliseconds) / kMillisecondsPerSecond));
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return calendar;
}

}  // namespace

LocalTime LocalTime::Now() {
    return {Runtime::Current().LocalMilliseconds()};
}

LocalTime LocalTime::FromDate(Date date) {
    std::tm calendar{.tm_mday = date.day, .tm_mon = date.month - 1, .tm_year = date.year - kFirstCalendarYear};
    // timegm normalises the fields, so 30 February 2024 becomes 1 March 2024.
    return {std::int64_t{timegm(&calendar)} * kMillisecondsPerSecond};
}

LocalTime::Date LocalTime::GetDate() const {
    const std::tm calendar = Calendar(*this);
    return {calendar.tm_year + kFirstCalendarYear, calendar.tm_mon + 1, calendar.tm_mday};
}

std::string LocalTime::Format(const char* pattern) const {
    const std::tm calendar = Calendar(*this);
    char text[128];
    // strftime returns 0 when the text does not fit the buffer, and the result is then empty.
    return {text, std::strftime(text, sizeof text, pattern, &calendar)};
}

}  // namespace ringside
