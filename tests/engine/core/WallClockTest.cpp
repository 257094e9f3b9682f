#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace ringside {
namespace {

TEST(SystemClock, ShowsTheWallTimeOfTheMachinesZone) {
    std::optional<std::string> ownZone;
    if (const char* zone = std::getenv("TZ")) ownZone = zone;

    // These names give the hours west of Greenwich, so their sign is the opposite of the usual one.
    const std::pair<const char*, double> cases[] = {{"UTC0", 0}, {"EAST-5:45", 5.75}, {"WEST8", -8}};
    for (const auto& [zone, hoursAhead] : cases) {
        setenv("TZ", zone, 1);
        tzset();
        const std::int64_t secondsAhead = SystemClock{}.LocalMilliseconds() / 1000 - std::time(nullptr);
        EXPECT_NEAR(static_cast<double>(secondsAhead), hoursAhead * 3600, 60) << zone;
    }

    ownZone ? setenv("TZ", ownZone->c_str(), 1) : unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace ringside
