#include "engine/core/WallClock.h"

#include "support/EngineTest.h"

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

class ClockJump : public EngineTest {
protected:
    ClockJump() {
        runtime->focusChanged.Add(Unowned([heard = &heard](bool hasFocus) {
            const std::int64_t milliseconds = Runtime::Current().LocalMilliseconds() - VirtualClock::kDefaultStart;
            heard->push_back({hasFocus, milliseconds / 1000});
        }));
        Wait(10);
    }

    /// Each change of focus, with the seconds on the clock that its listeners read.
    std::vector<std::pair<bool, std::int64_t>> heard;
};

TEST_F(ClockJump, ASleepBetweenTwoStepsIsLeftAtItsStartAndCameBackToAtItsEnd) {
    clock->Advance(2 * 3600);
    Step();
    EXPECT_EQ(heard, (std::vector<std::pair<bool, std::int64_t>>{{false, 10}, {true, 7210}}));
    heard.clear();
    Wait(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ClockJump, ANewZoneIsNoSleepAndASleepAcrossOneLastsWhatItLasted) {
    constexpr std::int64_t kHour = 3600'000;
    for (const std::int64_t zone : {kHour, -8 * kHour, std::int64_t{0}}) {
        clock->SetZone(zone);
        Step();
    }
    EXPECT_TRUE(heard.empty());

    // Both ends are told in the wall time of the new zone.
    clock->SetZone(kHour);
    clock->Advance(2 * 3600);
    Step();
    EXPECT_EQ(heard, (std::vector<std::pair<bool, std::int64_t>>{{false, 3610}, {true, 10810}}));
}

TEST_F(ClockJump, OnlyALongJumpOfAFocusedGameIsASleep) {
    clock->Advance(2.9);
    Step();
    clock->Advance(-3600);  // The clock set back is no absence.
    Step();
    runtime->SetFocus(false);
    clock->Advance(3600);
    Step();
    EXPECT_EQ(heard, (std::vector<std::pair<bool, std::int64_t>>{{false, -3587}}));

    // Coming back is told once, and the hour away is no jump as well.
    heard.clear();
    runtime->SetFocus(true);
    Step();
    EXPECT_EQ(heard, (std::vector<std::pair<bool, std::int64_t>>{{true, 12}}));
}

}  // namespace
}  // namespace ringside
