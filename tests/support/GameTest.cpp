#include "support/GameTest.h"

#include "scenario/Scenario.h"

#include <filesystem>
#include <sstream>

namespace ringside {

void GameTest::TearDown() {
    if (game.IsRunning()) game.Quit();
}

void GameTest::Play(const std::string& lines) {
    // The build links the scenarios beside the folder of the programs.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::istringstream stream{lines};
    PlayScenario(game, stream, build / "scenarios/test");
}

}  // namespace ringside
