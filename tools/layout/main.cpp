/*
 * Turns the command line into one TourSettings, then runs the chosen tours once per window size
 * against a single Recorder, so what is found at different sizes ends up in one summary and one
 * exit code. Parsing is finished before the folder is made and the Recorder is built, so a misused
 * command line leaves nothing on disk. Between rounds nothing in the settings changes but
 * windowSize.
 */
#include "engine/input/Screen.h"
#include "layout/Tour.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace ringside;
using namespace ringside::Layout;

// Exit codes besides 0, so that a calling script can tell findings from a misused command line and
// from a tour that threw.
constexpr int kFaultsFound = 1;
constexpr int kMisused = 2;
constexpr int kFailed = 3;

constexpr std::string_view kUsage = R"(Usage: ringside-layout [--full] [--out DIR] [--size WxH]... [--only play|windows]
                      [--window NAME]

Plays the game without a display and looks at every state for texts that collide, for what runs past the edge of the
screen, and for what the player is meant to tap that lies under something else.

  --full         the sensible player from a new game to a full tower, and every window that play can show, at
                 540x960 and 1080x2400; without it, ten minutes of a new game and six windows at 540x960
  --out DIR      keep report.txt there, and a picture of each fault with its rectangles outlined
  --size WxH     look at this window size instead; may be given more than once
  --only WHAT    only the play, or only the windows
  --window NAME  only the openings of that window (the node that shows once it is open), among all of them, each
                 kept as a picture
  --every SECONDS  seconds of play between two looks, besides each guide's row and each purchase (600)
  --scenario FILE  only the state that the scenario leaves (RINGSIDE_LAYOUT_ITEMS=1 lists what it sees)

It ends with 1 if it found anything.
)";

}  // namespace

int main(int argc, char** argv) {
    TourSettings settings;
    std::string folder, only, scenario;
    std::vector<Vector2> sizes;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string_view name = argv[i];
            // An option that needs a value but stands last matches no branch below and ends in the
            // throw: a lone "--out" prints the usage and returns 2.
            const bool hasValue = i + 1 < argc;
            if (name == "--help") {
                fmt::print("{}", kUsage);
                return 0;
            } else if (name == "--full") {
                settings.full = true;
            } else if (name == "--out" && hasValue) {
                folder = argv[++i];
            } else if (name == "--size" && hasValue) {
                sizes.push_back(Screen::ParseSize(argv[++i]));
            } else if (name == "--only" && hasValue) {
                only = argv[++i];
            } else if (name == "--scenario" && hasValue) {
                scenario = argv[++i];
            } else if (name == "--window" && hasValue) {
                settings.window = argv[++i];
                // One window means the full tour without the play, so the sizes default to both
                // 540x960 and 1080x2400.
                settings.full = true;
                only = "windows";
            } else if (name == "--every" && hasValue) {
                settings.lookEvery = std::stod(argv[++i]);
            } else {
                throw std::invalid_argument(std::string{name});
            }
        }
        if (!only.empty() && only != "play" && only != "windows") throw std::invalid_argument(only);
    } catch (const std::exception&) {
        fmt::print(stderr, "{}", kUsage);
        return kMisused;
    }
    // Decided after the loop, because --full may stand anywhere. A single --size replaces the
    // whole default list.
    if (sizes.empty())
        sizes = settings.full ? std::vector<Vector2>{{540, 960}, {1080, 2400}} : std::vector<Vector2>{{540, 960}};
    if (!folder.empty()) std::filesystem::create_directories(folder);

    // Lives outside the try block, so that the catch can still print what was found before the
    // failure.
    Recorder recorder{folder};
    try {
        for (const Vector2 size : sizes) {
            settings.windowSize = size;
            // A scenario takes the place of both tours, whatever --only says.
            if (!scenario.empty()) {
                TourScenario(recorder, settings, scenario);
                continue;
            }
            if (only != "windows") TourPlay(recorder, settings);
            if (only != "play") TourWindows(recorder, settings);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "the tour failed: {}\n{}", error.what(), recorder.Summary());
        return kFailed;
    }
    fmt::print("\n{}", recorder.Summary());
    if (!folder.empty()) std::ofstream{folder + "/report.txt"} << recorder.Report();
    // Count includes missed states, so a state that could not be reached also gives 1.
    return recorder.Count() > 0 ? kFaultsFound : 0;
}
