#pragma once

namespace ringside {

inline constexpr int kMillisecondsPerSecond = 1000;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// A number of seconds as a clock face shows it.
struct DurationParts {
    constexpr explicit DurationParts(int total)
        : days(total / kSecondsPerDay),
          hours(total % kSecondsPerDay / kSecondsPerHour),
          minutes(total % kSecondsPerHour / kSecondsPerMinute),
          seconds(total % kSecondsPerMinute) {}

    int days, hours, minutes, seconds;
};

}  // namespace ringside
