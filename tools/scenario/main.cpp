/*
 * Reads the command line, plays one scenario and turns the outcome into an exit code: 0 if it ran
 * through, 1 if an exception ended it, 2 if the arguments make no sense.
 */
#include "scenario/Scenario.h"

#include <fmt/core.h>

#include <iostream>

namespace {

constexpr int kFailed = 1;
constexpr int kMisused = 2;

constexpr std::string_view kUsage = R"(Usage: ringside-scenario [--data-dir DIR] [--debug] FILE

Plays the real game from a script, on a virtual clock and without a display. FILE may be - for standard input.
Without --data-dir it plays in an empty folder that is removed afterwards. # starts a comment. The verbs:

)";

}  // namespace

int main(int argc, char** argv) {
    using namespace ringside;

    std::string dataFolder;
    std::string file;
    bool debug = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            fmt::print("{}{}", kUsage, ScenarioHelp());
            return 0;
        } else if (argument == "--data-dir" && i + 1 < argc) {
            dataFolder = argv[++i];
        } else if (argument == "--debug") {
            debug = true;
        } else if (file.empty() && !argument.starts_with("--")) {
            file = argument;
        } else {
            // An empty name sends an unknown option, a second file or a --data-dir without its
            // folder to the same message as a missing file.
            file.clear();
            break;
        }
    }
    if (file.empty()) {
        fmt::print(stderr, "ringside-scenario: name one scenario file; see --help\n");
        return kMisused;
    }

    try {
        Playthrough game{dataFolder};
        game.debug = debug;
        file == "-" ? PlayScenario(game, std::cin, "stdin") : PlayScenarioFile(game, file);
        // The scenario may have ended the game itself. Quitting inside the try block means that a
        // failure while closing is reported too.
        if (game.IsRunning()) game.Quit();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return kFailed;
    }
}
