#pragma once

#include "scenario/Playthrough.h"
#include "scenario/Sight.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace ringside {

/// The whole game, not yet started, in an empty data folder. Any error that it reports fails the test.
class GameTest : public testing::Test {
protected:
    void TearDown() override;

    /// Plays lines of a scenario; `include` finds the files of tests/scenarios.
    void Play(const std::string& lines);
    /// Ends every guide and opens the modules that they would have opened. Play must have begun.
    void SkipTutorial() { Play("give tutorial"); }

    Playthrough game;
};

/// The files of a data folder, by their paths inside it.
using Files = std::map<std::string, std::string>;
Files ReadFiles(const std::filesystem::path& folder);

}  // namespace ringside
