#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace ringside {

/// A date and time as the player's wall clock shows it, with no time zone attached.
struct LocalTime {
    struct Date {
        int year, month, day;
    };

    /// Since 1970-01-01 00:00.
    std::int64_t milliseconds = 0;

    static LocalTime Now();
    /// The start of that day. A day or month past the end runs on into the next.
    static LocalTime FromDate(Date date);

    Date GetDate() const;
    LocalTime StartOfDay() const { return FromDate(GetDate()); }
    constexpr LocalTime AddSeconds(double seconds) const {
        return {milliseconds + static_cast<std::int64_t>(seconds * 1000)};
    }
    /// Written by a pattern of strftime.
    std::string Format(const char* pattern) const;

    auto operator<=>(const LocalTime&) const = default;
};

}  // namespace ringside
