/*
 * Checks the game clock, countdowns, periodic ticks, yearly periods and time texts. The fixture
 * sets the wall clock with SetDate and records callbacks in `completed` and `ticks`, which the
 * tests compare after letting time pass. Two ways of passing time are used: Wait runs the frames
 * in between, while advancing the clock and stepping once makes a long jump in a single frame.
 * Callbacks made by NoteId and NoteTimeLeft have no owner, so no object's end silences them.
 */
#include "framework/time/TimeManager.h"

#include "engine/scene/Node.h"
#include "framework/time/TimeFormat.h"
#include "framework/time/TimeHelper.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

using testing::ElementsAre;

class TimeManagerTest : public EngineTest {
protected:
    void SetDate(LocalTime::Date date, int hour) {
        clock->Set(LocalTime::FromDate(date).AddSeconds(hour * kSecondsPerHour).milliseconds);
    }
    TimeManager::CompleteHandler NoteId() {
        return Unowned([this](int id) { completed.push_back(id); });
    }
    TimeManager::EveryHandle NoteTimeLeft() {
        return Unowned([this](int, int left) { ticks.push_back(left); });
    }

    // Ids of the countdowns that ran out, in the order of their completions.
    std::vector<int> completed;
    std::vector<int> ticks;
};

TEST_F(TimeManagerTest, ClockCountsFromEightOClockAndDaysChangeAtTwo) {
    // The clock starts at 08:00 on 1 January 1970, so 09:00 the next day is 25 hours. That day's
    // 02:00 lies at 26 - 8 = 18 hours, and the following one at 42.
    SetDate({1970, 1, 2}, 9);
    EXPECT_EQ(TimeManager::GetNowTimeInt(), 25 * 3600);
    EXPECT_EQ(TimeManager::GetToDayTwoTime(), 18 * 3600e3);
    EXPECT_EQ(TimeManager::GetNextDayTwoTime(), 42 * 3600e3);
    // The server time is given in seconds and read back in milliseconds; the system time keeps
    // following the device's clock.
    TimeManager::SetServerTime(500);
    EXPECT_EQ(TimeManager::GetNowTime(), 500e3);
    EXPECT_EQ(TimeManager::GetSystemTime(), 25 * 3600e3);
}

TEST_F(TimeManagerTest, CountDownTicksCompletesOnceAndTakesItsNodeAway) {
    // Without a completion handler no countdown is made, and -1 comes back instead of an id.
    EXPECT_EQ(TimeManager::SetCountDown(3, nullptr), -1);
    const int id = TimeManager::SetCountDown(3, NoteId(), NoteTimeLeft());
    Wait(2.9);
    EXPECT_THAT(completed, ElementsAre());
    Wait(2);
    // The first tick already carries 2, not 3, and a tick with 0 still comes besides the
    // completion. The extra wait shows that neither repeats.
    EXPECT_THAT(ticks, ElementsAre(2, 1, 0));
    EXPECT_THAT(completed, ElementsAre(id));
    EXPECT_EQ(FindNode("timer"), nullptr);
}

TEST_F(TimeManagerTest, RemovedAndOrphanedTimersStaySilent) {
    int second = 0;
    // Both countdowns run out at the same moment, and the first completion removes the second
    // before its turn. `second` is captured by reference because its id is known only after the
    // next call.
    TimeManager::SetCountDown(1, Unowned([&] { TimeManager::RemoveTime(second); }));
    second = TimeManager::SetCountDown(1, NoteId());
    // This one removes itself from inside its own tick, a second before it would complete.
    TimeManager::SetCountDown(2, NoteId(), [](int id, int) { TimeManager::RemoveTime(id); });
    Owned<Object> owner = Make<Object>();
    TimeManager::SetCountDown(1, {owner.Get(), [] { FAIL(); }}, {owner.Get(), [] { FAIL(); }});
    owner.Reset();
    Wait(3);
    EXPECT_THAT(completed, ElementsAre());
    EXPECT_EQ(FindNode("timer"), nullptr);
}

TEST_F(TimeManagerTest, FailingCompletionNeitherRepeatsNorStopsTheTicks) {
    const int before = TimeManager::SetCountDown(1, NoteId());
    // The failing countdown stands between two others due at the same time, so both its
    // predecessor and its successor must still complete. A single reported error shows that it is
    // not tried again.
    TimeManager::SetCountDown(1, [] { throw std::runtime_error("failed"); });
    const int after = TimeManager::SetCountDown(1, NoteId());
    TimeManager::SetEverySecond(NoteTimeLeft(), 1);
    Wait(3.5);
    EXPECT_THAT(runtime->TakeErrors(), ElementsAre("failed"));
    EXPECT_THAT(completed, ElementsAre(before, after));
    // Four ticks in 3.5 seconds: the first does not wait out a full period.
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(TimeManagerTest, MinuteTicksWaitTheirPeriodAndSurviveAClockSetBack) {
    const auto passMinutes = [&](int minutes) {
        for (int i = 0; i < minutes; ++i) {
            clock->Advance(60);
            Step();
        }
    };
    TimeManager::SetEveryMinute(NoteTimeLeft(), 5);
    passMinutes(4);
    EXPECT_EQ(ticks.size(), 0u);
    passMinutes(1);
    EXPECT_EQ(ticks.size(), 1u);
    // The clock falls back an hour. If the next tick waited for the old time to be reached again,
    // six minutes would not bring it.
    clock->Advance(-3600);
    passMinutes(6);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(TimeManagerTest, ANewZoneNeitherMovesTheClockNorEndsACountDownButMovesTheDaysChange) {
    SetDate({2025, 3, 30}, 1);
    const double now = TimeManager::GetNowTime();
    const double nextDay = TimeManager::GetNextDayTwoTime();
    TimeManager::SetCountDown(60, NoteId());
    // Summer time begins, so that the wall clock goes from 01:00 to 02:00; then a journey, to 10:00.
    constexpr std::int64_t kHour = 3600'000;
    for (const std::int64_t zone : {kHour, 9 * kHour}) {
        clock->SetZone(zone);
        Step();
        EXPECT_NEAR(TimeManager::GetNowTime(), now, 1000) << zone;
        // The clock itself stays put, so the same local 02:00 comes earlier on it by the zone's
        // offset: nine hours earlier for a zone of nine hours.
        EXPECT_EQ(TimeManager::GetNextDayTwoTime(), nextDay - static_cast<double>(zone)) << zone;
    }
    // Together with the two steps above this stays just under 60 seconds. Had the jump of the wall
    // clock counted, the countdown would have ended at once.
    Wait(58);
    EXPECT_THAT(completed, ElementsAre());
    Wait(2);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(TimeManagerTest, YearlyPeriodsMaySpanTheNewYear) {
    SetDate({2025, 12, 30}, 12);
    // Dates are written as month * 100 + day, and the last day counts in full. From noon on 30
    // December to the end of the 31st is 36 hours, and to the end of 1 January 60. A period not
    // yet begun or already over gives 0.
    EXPECT_EQ(TimeHelper::GetLeftTime(1224, 1231), 36 * 3600);
    EXPECT_EQ(TimeHelper::GetLeftTime(1224, 101), 60 * 3600);
    EXPECT_EQ(TimeHelper::GetLeftTime(1231, 101), 0);
    EXPECT_EQ(TimeHelper::GetLeftTime(601, 630), 0);
    SetDate({2026, 1, 1}, 12);
    EXPECT_EQ(TimeHelper::GetLeftTime(1224, 101), 12 * 3600);
    // Begun this January and ending next January: the end lies a year ahead, not behind.
    SetDate({2026, 1, 28}, 12);
    EXPECT_EQ(TimeHelper::GetLeftTime(125, 105), (343 * 24 - 12) * 3600);
}

TEST(TimeTexts, ShowTheirPartsPadded) {
    // 90061 seconds are one day, one hour, one minute and one second. The short form shows at most
    // two parts and leaves out a zero part, so 86460 gives "1d01m". Fractions are cut, negative
    // times show as zero, and minutes may run past 59 where there is no hour part.
    const std::pair<std::string, const char*> cases[] = {
        {TimeHelper::ToDDHHMMSS(0), "00m00s"},
        {TimeHelper::ToDDHHMMSS(3725), "01h02m"},
        {TimeHelper::ToDDHHMMSS(86460), "1d01m"},
        {TimeHelper::ToDDHHMMSS(90061), "1d01h"},
        {TimeHelper::ToHHMMSS(90061), "25:01:01"},
        {TimeHelper::MSecondToString(4005), "4.005"},
        {TimeHelper::MSecondToString(64005), "1:04.005"},
        {TimeFormat::SecondToDaysStr(90061.9f), "1day 01:01:01"},
        {TimeFormat::SecondToDaysStr(-1), "0day 00:00:00"},
        {TimeFormat::SecondToHoursStr2(3610), "1h"},
        {TimeFormat::SecondToMinStr(65), "01:05"},
        {TimeFormat::SecondToMinStr(7200), "120:00"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace ringside
