/*
 * Drives the whole game from scenario text, and reads a folder into a map so that a test can look
 * at or compare what was saved.
 */
#include "support/GameTest.h"

#include "scenario/Scenario.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ringside {

void GameTest::TearDown() {
    // A test may have ended the game itself, so only a running one is quit.
    if (game.IsRunning()) game.Quit();
}

void GameTest::Play(const std::string& lines) {
    // The build links the scenarios beside the folder of the programs.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::istringstream stream{lines};
    PlayScenario(game, stream, build / "scenarios/test");
}

Files ReadFiles(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file{entry.path(), std::ios::binary};
        std::ostringstream bytes;
        bytes << file.rdbuf();
        // Keys are relative to the folder, so the same file has the same key wherever the folder
        // lies.
        files[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

}  // namespace ringside
