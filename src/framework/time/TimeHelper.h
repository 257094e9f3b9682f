#pragma once

#include "engine/core/Routine.h"
#include "framework/time/LocalTime.h"

#include <string>
#include <vector>

namespace ringside::GameFramework::TimeHelper {

/// The two largest parts, leaving out hours that are 0: "1d01h", "1d01m", "01h02m", "01m05s".
std::string ToDDHHMMSS(int sec);
/// "26:03:04".
std::string ToHHMMSS(int sec);
/// "4.005" or "1:04.005".
std::string MSecondToString(int totalMs);
/// "01:05" for minutes and seconds; empty for no numbers.
std::string ToMMSS(const std::vector<int>& time);

/// Time stamps count seconds from 1970-01-01 08:00 universal time.
int ToTimestamp(LocalTime t);
LocalTime ToDateTime(int timeStamp);
/// "Monday, 02 June 2025", and the same with the time of day.
std::string ToDateTimeString(int timeStamp);
std::string ToLongTimeString(int timeStamp);

/// The seconds left of a yearly period, 0 outside it. Its first and last day are given as month x 100 + day.
int GetLeftTime(int startTime, int endTime);

using ringside::Delay;

}  // namespace ringside::GameFramework::TimeHelper
