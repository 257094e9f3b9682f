#pragma once

#include "scenario/Playthrough.h"

#include <iosfwd>

namespace ringside {

/// Plays the lines of a scenario. A failure throws a PlayFailure that begins with the file and the line.
void PlayScenario(Playthrough& game, std::istream& lines, const std::string& file);
void PlayScenarioFile(Playthrough& game, const std::string& file);

/// Every verb with its explanation.
std::string ScenarioHelp();

}  // namespace ringside
