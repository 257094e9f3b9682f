#pragma once

#include "engine/core/Delegate.h"
#include "framework/time/LocalTime.h"
#include "framework/time/TimeUnits.h"

#include <map>
#include <optional>
#include <string_view>

namespace ringside::GameFramework {

/// The game's clock, in milliseconds of local wall time since 1970-01-01 08:00, and the timers that run on it.
/// Every timer has an id from one sequence; an empty callback, where one is required, gives -1.
/// The clock keeps one time zone: when summer time starts or ends, or the player's zone changes, it goes on without
/// a jump, and the hours of the day that it is asked about are still those of the player's present zone.
class TimeManager {
public:
    using CompleteHandler = Delegate<void(int id)>;
    /// `time` is what is left of the timer's deadline, in the tick's unit; 0 when it has none.
    using EveryHandle = Delegate<void(int id, int time)>;

    static constexpr int dayOffect = kSecondsPerDay * kMillisecondsPerSecond;
    static constexpr LocalTime defaultTime = LocalTime{}.AddSeconds(8 * kSecondsPerHour);

    static TimeManager& Instance();
    TimeManager();

    static double GetNowTime();
    /// In whole seconds.
    static int GetNowTimeInt();
    /// Without the offset of SetServerTime.
    static double GetSystemTime();
    /// The clock's reading at that wall time of the player's present zone.
    double GetTime(LocalTime t) const;
    /// The game's day changes at 02:00: these are that hour of today's date and of tomorrow's.
    static double GetToDayTwoTime();
    static double GetNextDayTwoTime();
    static LocalTime GetServerDate();
    /// The zone of the clock, in milliseconds ahead of universal time; by default the player's zone at the start.
    std::int64_t GetClockZone() const { return clockZone; }
    /// Lets the clock keep the zone in which the saved times were written.
    void SetClockZone(std::int64_t millisecondsAhead) { clockZone = millisecondsAhead; }
    /// Shifts the clock so that it reads `t` seconds now.
    static void SetServerTime(double t);
    static void SetStartTime(int year, int month, int day);

    /// Completes at that clock value, with a tick every second.
    int AddDeadLine(double deadLine, CompleteHandler cHandle, EveryHandle eHandle = {});
    /// The same from a text of seconds. Throws std::invalid_argument when it is no number.
    int AddDeadLineStr(std::string_view deadLineStr, CompleteHandler cHandle, EveryHandle eHandle = {});
    /// Unlike a deadline, a count-down gets no longer when the clock is set back.
    int AddCoundDown(std::int64_t sec, CompleteHandler cHandle, EveryHandle eHandle = {});
    /// Counts down milliseconds, with a tick every frame.
    int AddCoundDown2(std::int64_t ms, CompleteHandler cHandle, EveryHandle eHandle = {});
    /// Each ticks every `t` of its unit until it is removed. Late ticks do not catch up.
    int AddSecond(EveryHandle eHandle, int t = 1);
    int AddMillisecond(EveryHandle eHandle, int t = 1);
    int AddMinute(EveryHandle eHandle, int t = 1);

    int GetTimeId() { return ++timeId; }
    void Remove(int id);
    void RemoveAll();
    /// The number of completions and every-frame ticks that are pending, for leak checks.
    std::size_t TimerCount() const { return completeHandles.size() + everyMillisecondHandles.handles.size(); }

    // Shortcuts on Instance(). SetDeadLine takes seconds.
    static int SetDeadLine(int deadLine, CompleteHandler c, EveryHandle e = {});
    static int SetDeadLineStr(std::string_view text, CompleteHandler c, EveryHandle e = {});
    static int SetDeadLineMs(double deadLine, CompleteHandler c, EveryHandle e = {});
    static int SetCountDown(int sec, CompleteHandler c, EveryHandle e = {});
    static int SetCountDownByMillisecond(int ms, CompleteHandler c, EveryHandle e = {});
    static int SetEverySecond(EveryHandle e, int t = 1) { return Instance().AddSecond(std::move(e), t); }
    static int SetEveryMilliSecond(EveryHandle e, int t = 1) { return Instance().AddMillisecond(std::move(e), t); }
    static int SetEveryMinute(EveryHandle e, int t = 1) { return Instance().AddMinute(std::move(e), t); }
    static void RemoveTime(int id) { Instance().Remove(id); }

    /// The frame's pass: completions, then the ticks of seconds, milliseconds and minutes.
    static void CheckTime(LocalTime t);

private:
    struct Deadline {
        double time;
        CompleteHandler handler;
        /// For a count-down, the milliseconds that were left in the last pass.
        std::optional<double> left;
    };

    struct EveryHandleData {
        EveryHandle handle;
        int maxTime;
        float curTime = 0;
    };

    /// The ticks of one unit.
    struct Ticks {
        int unitMilliseconds;
        double lastPass = 0;
        std::map<int, EveryHandleData> handles;
    };

    int AddCompletion(double time, CompleteHandler cHandle, Ticks& ticks, EveryHandle eHandle);
    int AddCountDown(double ms, CompleteHandler cHandle, Ticks& ticks, EveryHandle eHandle);
    int AddTick(Ticks& ticks, EveryHandle eHandle, int period);
    void HoldCountDowns(double now);
    void CompleteDeadlines(double now);
    void RunTicks(Ticks& ticks, double now);
    int TimeLeft(int id, double now, int unitMilliseconds) const;

    LocalTime startTime = defaultTime;
    std::int64_t clockZone;
    double timeDifference = 0;
    bool isInit = false;
    int timeId = 0;
    std::map<int, Deadline> completeHandles;
    Ticks everySecondHandles{kMillisecondsPerSecond};
    Ticks everyMillisecondHandles{1};
    Ticks everyMinuteHandles{kSecondsPerMinute * kMillisecondsPerSecond};
};

}  // namespace ringside::GameFramework
