/*
 * Reads the machine's time through the C library, and derives virtual time from a start plus
 * elapsed seconds.
 */
#include "engine/core/WallClock.h"

#include <cmath>
#include <ctime>

namespace ringside {

std::int64_t SystemClock::UtcMilliseconds() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

std::int64_t SystemClock::ZoneMilliseconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::int64_t{local.tm_gmtoff} * 1000;
}

std::int64_t VirtualClock::UtcMilliseconds() const {
    // Only the sum is rounded: 60 steps of 1/60 s make 1000 ms, not 60 times 17.
    return m_start + std::llround(m_elapsed * 1000);
}

void VirtualClock::Set(std::int64_t localMilliseconds) {
    // LocalMilliseconds adds the zone again.
    m_start = localMilliseconds - m_zone;
    m_elapsed = 0;
}

}  // namespace ringside
