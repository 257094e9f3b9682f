#pragma once

#include "engine/core/Namespaces.h"

#include <string>
#include <vector>

// Durations as text. Fractions of a second are dropped, and a negative duration reads as zero.
namespace ringside::GameFramework::TimeFormat {

/// "07" for 7.
std::string TrimZero(int value);
std::string Connect(const std::vector<std::string>& strs);

/// "1day 02:03:04".
std::string SecondToDaysStr(float s);
/// "02:03:04"; whole days are left out.
std::string SecondToHoursStr(float s);
/// "2h3m"; whole days and a part that is 0 are left out. "0h0m" when negative.
std::string SecondToHoursStr2(float s);
/// "01:05".
std::string SecondToMinStr(float s);

}  // namespace ringside::GameFramework::TimeFormat
