/*
 * Runs timers against a clock that can be shifted to a server's time. The Add methods file
 * callbacks by id, completions in one map and ticks in a map for their unit, and have the Timer
 * node made. That node passes the wall time to CheckTime once a frame. CheckTime converts it once
 * with GetTime, and that one value serves the whole pass: count-downs are adjusted, due deadlines
 * complete and are removed, then the ticks run. A completion and its tick share an id, by which
 * TimeLeft finds the deadline that the tick reports on.
 */
#include "framework/time/TimeManager.h"

#include "engine/core/NumberText.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Script.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ringside::GameFramework {
namespace {

// Ids start at 1 and count upwards, so this cannot be mistaken for one.
constexpr int kNoTimer = -1;
constexpr int kDayChangeHour = 2;

/// Feeds the time to the TimeManager once a frame. It exists only while there is something to time.
class Timer final : public Script {
public:
    static void CreateTimer() {
        auto& instance = Shared<Handle<Timer>>();
        if (instance) return;
        instance = Node::Create("timer").AddComponent<Timer>();
        DontDestroyOnLoad(instance->GetNode());
    }

    static void Dispose() {
        // The shared handle is emptied before the node is destroyed, so a later CreateTimer makes
        // a new node instead of finding the old one.
        if (const auto instance = std::exchange(Shared<Handle<Timer>>(), nullptr)) Destroy(instance->GetNode());
    }

private:
    void Update() override { TimeManager::CheckTime(LocalTime::Now()); }
};

/// A pass looks only at the timers that were there when it began.
template <class Map>
std::vector<int> Ids(const Map& timers) {
    // Callbacks may add or remove timers during a pass, which would upset a loop over the map
    // itself. The passes therefore walk this copy and look each id up again, skipping those that
    // have gone.
    std::vector<int> ids;
    for (const auto& [id, timer] : timers) ids.push_back(id);
    return ids;
}

}  // namespace

TimeManager& TimeManager::Instance() {
    return Shared<TimeManager>();
}

TimeManager::TimeManager() : clockZone(Runtime::Current().Clock().ZoneMilliseconds()) {}

double TimeManager::GetNowTime() {
    return Instance().GetTime(LocalTime::Now());
}

int TimeManager::GetNowTimeInt() {
    return static_cast<int>(static_cast<std::int64_t>(GetNowTime() / kMillisecondsPerSecond));
}

double TimeManager::GetSystemTime() {
    return Instance().GetTime(LocalTime::Now()) - Instance().timeDifference;
}

double TimeManager::GetTime(LocalTime t) const {
    // If the clock keeps UTC+8 and the player is now at UTC+9, the wall time reads an hour more;
    // the 3,600,000 ms subtracted here cancel that, so the clock runs on evenly.
    const std::int64_t zoneChange = Runtime::Current().Clock().ZoneMilliseconds() - clockZone;
    return static_cast<double>(t.milliseconds - zoneChange - startTime.milliseconds) + timeDifference;
}

double TimeManager::GetToDayTwoTime() {
    // Between midnight and 02:00 this value is still ahead of the clock: at 01:00 it lies one hour
    // in the future.
    return Instance().GetTime(LocalTime::Now().StartOfDay().AddSeconds(kDayChangeHour * kSecondsPerHour));
}

double TimeManager::GetNextDayTwoTime() {
    return GetToDayTwoTime() + dayOffect;
}

LocalTime TimeManager::GetServerDate() {
    return {defaultTime.milliseconds + static_cast<std::int64_t>(GetNowTime())};
}

void TimeManager::SetServerTime(double t) {
    TimeManager& clock = Instance();
    // GetSystemTime leaves out the old offset, so a new call replaces it instead of adding to it.
    // With a system time of 5,000,000 ms and t = 6000, the offset becomes 1,000,000 ms.
    clock.timeDifference = t * kMillisecondsPerSecond - GetSystemTime();
    // After the first synchronisation the seconds seem to have last run at clock value 0, so the
    // next pass finds a long time elapsed and second ticks fire in it without waiting out their
    // period.
    if (!std::exchange(clock.isInit, true)) clock.everySecondHandles.lastPass = 0;
}

void TimeManager::SetStartTime(int year, int month, int day) {
    Instance().startTime = LocalTime::FromDate({year, month, day});
}

int TimeManager::AddDeadLine(double deadLine, CompleteHandler cHandle, EveryHandle eHandle) {
    return AddCompletion(deadLine, std::move(cHandle), everySecondHandles, std::move(eHandle));
}

int TimeManager::AddDeadLineStr(std::string_view deadLineStr, CompleteHandler cHandle, EveryHandle eHandle) {
    const std::optional<double> seconds = ParseDouble(deadLineStr);
    if (!seconds) throw std::invalid_argument("The deadline '" + std::string(deadLineStr) + "' is not a number.");
    return AddDeadLine(*seconds * kMillisecondsPerSecond, std::move(cHandle), std::move(eHandle));
}

int TimeManager::AddCoundDown(std::int64_t sec, CompleteHandler cHandle, EveryHandle eHandle) {
    const double ms = static_cast<double>(sec) * kMillisecondsPerSecond;
    return AddCountDown(ms, std::move(cHandle), everySecondHandles, std::move(eHandle));
}

int TimeManager::AddCoundDown2(std::int64_t ms, CompleteHandler cHandle, EveryHandle eHandle) {
    return AddCountDown(static_cast<double>(ms), std::move(cHandle), everyMillisecondHandles, std::move(eHandle));
}

int TimeManager::AddSecond(EveryHandle eHandle, int t) {
    return AddTick(everySecondHandles, std::move(eHandle), t);
}

int TimeManager::AddMillisecond(EveryHandle eHandle, int t) {
    return AddTick(everyMillisecondHandles, std::move(eHandle), t);
}

int TimeManager::AddMinute(EveryHandle eHandle, int t) {
    // With no minute tick registered, lastPass may be long out of date. Starting it at the present
    // makes the first tick wait a full minute; one that joins others shares their running minute
    // and may come sooner.
    if (everyMinuteHandles.handles.empty()) everyMinuteHandles.lastPass = GetNowTime();
    return AddTick(everyMinuteHandles, std::move(eHandle), t);
}

int TimeManager::AddCompletion(double time, CompleteHandler cHandle, Ticks& ticks, EveryHandle eHandle) {
    Timer::CreateTimer();
    if (!cHandle) return kNoTimer;
    const int id = GetTimeId();
    completeHandles[id] = {time, std::move(cHandle)};
    // The tick is stored under the completion's id, so a single Remove ends both.
    if (eHandle) ticks.handles[id] = {std::move(eHandle), 1};
    return id;
}

int TimeManager::AddCountDown(double ms, CompleteHandler cHandle, Ticks& ticks, EveryHandle eHandle) {
    const int id = AddCompletion(GetNowTime() + ms, std::move(cHandle), ticks, std::move(eHandle));
    // Setting `left` is what marks the entry as a count-down for HoldCountDowns; plain deadlines
    // leave it empty.
    if (id != kNoTimer) completeHandles.at(id).left = ms;
    return id;
}

int TimeManager::AddTick(Ticks& ticks, EveryHandle eHandle, int period) {
    Timer::CreateTimer();
    if (!eHandle) return kNoTimer;
    const int id = GetTimeId();
    ticks.handles[id] = {std::move(eHandle), period};
    return id;
}

void TimeManager::Remove(int id) {
    completeHandles.erase(id);
    for (Ticks* ticks : {&everySecondHandles, &everyMillisecondHandles, &everyMinuteHandles}) ticks->handles.erase(id);
    if (completeHandles.empty() && everySecondHandles.handles.empty() && everyMinuteHandles.handles.empty()) {
        Timer::Dispose();
    }
}

// The id sequence is not reset, so an id kept from before does not match a timer added later.
void TimeManager::RemoveAll() {
    completeHandles.clear();
    for (Ticks* ticks : {&everySecondHandles, &everyMillisecondHandles, &everyMinuteHandles}) ticks->handles.clear();
    Timer::Dispose();
}

int TimeManager::SetDeadLine(int deadLine, CompleteHandler c, EveryHandle e) {
    // The conversion to double comes before the multiplication, because a present-day time stamp
    // times 1000 does not fit an int.
    return SetDeadLineMs(static_cast<double>(deadLine) * kMillisecondsPerSecond, std::move(c), std::move(e));
}

int TimeManager::SetDeadLineStr(std::string_view text, CompleteHandler c, EveryHandle e) {
    return Instance().AddDeadLineStr(text, std::move(c), std::move(e));
}

int TimeManager::SetDeadLineMs(double deadLine, CompleteHandler c, EveryHandle e) {
    return Instance().AddDeadLine(deadLine, std::move(c), std::move(e));
}

int TimeManager::SetCountDown(int sec, CompleteHandler c, EveryHandle e) {
    return Instance().AddCoundDown(sec, std::move(c), std::move(e));
}

int TimeManager::SetCountDownByMillisecond(int ms, CompleteHandler c, EveryHandle e) {
    return Instance().AddCoundDown2(ms, std::move(c), std::move(e));
}

void TimeManager::CheckTime(LocalTime t) {
    TimeManager& clock = Instance();
    const double now = clock.GetTime(t);
    // Count-downs are adjusted before deadlines are tested against the same `now`. As completions
    // also precede the ticks, a timer that completes in this pass gets no further tick.
    clock.HoldCountDowns(now);
    clock.CompleteDeadlines(now);
    clock.RunTicks(clock.everySecondHandles, now);
    clock.RunTicks(clock.everyMillisecondHandles, now);
    clock.RunTicks(clock.everyMinuteHandles, now);
}

void TimeManager::HoldCountDowns(double now) {
    for (auto& [id, deadline] : completeHandles) {
        if (!deadline.left) continue;
        // Suppose 5000 ms were left and the deadline is 105,000. If the clock falls back to
        // 40,000, the deadline moves to 45,000 and 5000 ms remain. If it advances to 101,000, the
        // deadline stays and 4000 ms remain, so a jump forward does shorten a count-down.
        deadline.time = std::min(deadline.time, now + *deadline.left);
        deadline.left = deadline.time - now;
    }
}

void TimeManager::CompleteDeadlines(double now) {
    std::vector<int> removeList;
    std::exception_ptr failure;
    try {
        for (const int id : Ids(completeHandles)) {
            const auto deadline = completeHandles.find(id);
            if (deadline == completeHandles.end() || now < deadline->second.time) continue;
            // Noted before the call, so that a handler that throws is removed as well.
            removeList.push_back(id);
            deadline->second.handler(id);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Also after a failure, or these would complete again in every frame.
    for (const int id : removeList) Remove(id);
    // The exception leaves CheckTime too, so no ticks run in this frame. Deadlines that the loop
    // had not reached are still stored and complete in a later pass.
    if (failure) std::rethrow_exception(failure);
}

void TimeManager::RunTicks(Ticks& ticks, double now) {
    // When the clock is set back, as at the end of summer time, ticks go on from there.
    ticks.lastPass = std::min(ticks.lastPass, now);
    // Returning without touching lastPass lets short frames add up until a whole unit has gone by.
    if (now - ticks.lastPass < ticks.unitMilliseconds) return;

    // Elapsed time in units, with its fraction: 1500 ms count as 1.5 for the second ticks.
    const auto addTime = static_cast<float>((now - ticks.lastPass) / ticks.unitMilliseconds);
    std::erase_if(ticks.handles, [](const auto& entry) { return !entry.second.handle; });
    for (const int id : Ids(ticks.handles)) {
        const auto entry = ticks.handles.find(id);
        if (entry == ticks.handles.end()) continue;
        EveryHandleData& tick = entry->second;
        tick.curTime += addTime;
        if (tick.curTime < static_cast<float>(tick.maxTime)) continue;
        // The surplus is dropped: after a stall of 3.5 seconds a one-second tick fires once, not
        // three times. The reset precedes the call because the callback may remove its own entry,
        // which leaves `tick` dangling.
        tick.curTime = 0;
        tick.handle(id, TimeLeft(id, now, ticks.unitMilliseconds));
    }
    ticks.lastPass = now;
}

int TimeManager::TimeLeft(int id, double now, int unitMilliseconds) const {
    const auto deadline = completeHandles.find(id);
    if (deadline == completeHandles.end()) return 0;
    constexpr double kLongest = std::numeric_limits<int>::max();
    // The fraction is cut off, so 4200 ms left are reported as 4 seconds. The clamp keeps a very
    // distant deadline within int, where the cast would otherwise be undefined.
    return static_cast<int>(std::clamp((deadline->second.time - now) / unitMilliseconds, -kLongest, kLongest));
}

}  // namespace ringside::GameFramework
