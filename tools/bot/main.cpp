/*
 * Reads the command line, plays the game to a milestone, at random or both, and reports through
 * the exit code. A milestone is reached by a Player while a Diary watches, and random play then
 * carries on in the same Playthrough and ends with the income check. Failures in play arrive as
 * exceptions in main, which prints them with the play time and, if a folder was given, saves a
 * picture.
 */
#include "bot/Diary.h"
#include "bot/Player.h"
#include "bot/RandomPlay.h"
#include "club/RoomManager.h"
#include "club/tower/RoomGroup.h"
#include "economy/GameManager.h"
#include "engine/core/NumberText.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

namespace {

using namespace ringside;
using namespace ringside::Bot;

// Scripts can tell a failed run, 1, from a wrong command line or an unusable picture folder, 2.
// Success is 0.
constexpr int kFailed = 1;
constexpr int kMisused = 2;

constexpr std::string_view kUsage = R"(Usage: ringside-bot [OPTION]... --until MILESTONE | --random SECONDS

Plays the real game by taps, drags and absences, on a virtual clock and without a display.

  --until MILESTONE  play sensibly up to staffed, world2, world5 or full-tower, and print the times on the way
  --random SECONDS   tap, drag, leave and restart at random (after any milestone), then see that money comes in
  --data-dir DIR     go on from the saves in DIR and leave them there; without it, an empty folder is used and removed
  --seed N           for the game's luck and the random player; 1 by default
  --shots DIR        save a picture of each arrow that is followed, and one of a failure
)";

// Plain function pointers, so an entry cannot capture anything and has to ask the game's managers.
// A new name here also belongs in kUsage.
const std::map<std::string_view, bool (*)()> kMilestones{
    {"staffed", IsStaffed},
    {"world2", [] { return GameManager::Instance().MaxMatchID() >= 2; }},
    {"world5", AreAllWorldsOpen},
    {"full-tower", [] { return !RoomManager::Instance().CurrGroup()->IsCanBuildRoom(); }},
};

// A null isReached means no milestone, and 0 randomSeconds means no random play. ReadOptions lets
// through only options that ask for at least one of them.
struct Options {
    std::string dataFolder;
    std::string shotFolder;
    bool (*isReached)() = nullptr;
    int seed = 1;
    int randomSeconds = 0;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    // Options come in pairs of name and value, so a name at the very end without a value is
    // refused.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 == argc) return std::nullopt;
        const std::string_view name = argv[i];
        const std::string value = argv[i + 1];
        // Parsed for every value, but only the options that need a number look at it; a folder
        // that is not a number does no harm.
        const std::optional<int> number = ParseInt(value);
        if (name == "--data-dir") {
            options.dataFolder = value;
        } else if (name == "--shots") {
            options.shotFolder = value;
        } else if (name == "--until" && kMilestones.contains(value)) {
            options.isReached = kMilestones.at(value);
        } else if (name == "--seed" && number) {
            options.seed = *number;
        } else if (name == "--random" && number) {
            options.randomSeconds = *number;
        } else {
            return std::nullopt;
        }
    }
    // Something must be played: "--seed 5" alone or "--random 0" gets the usage text.
    return options.isReached || options.randomSeconds > 0 ? std::optional{options} : std::nullopt;
}

void PlayToMilestone(Playthrough& game, const Options& options) {
    Player player{game};
    if (!options.shotFolder.empty())
        player.pupil.onArrow = [&](int marker) {
            game.Shot(fmt::format("{}/arrow{}.png", options.shotFolder, marker));
        };
    Diary diary{game};
    player.PlayUntil([&] {
        // The diary looks before the milestone is tested, so it also sees the moment that ends the
        // play.
        diary.Watch();
        return options.isReached();
    });
    diary.PrintSummary();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view{argv[1]} == "--help") {
        fmt::print("{}", kUsage);
        return 0;
    }
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        fmt::print(stderr, "{}", kUsage);
        return kMisused;
    }

    std::error_code noFolder;
    // The call also returns false when the folder already exists, so only the error code tells a
    // failure.
    if (!options->shotFolder.empty() && !std::filesystem::create_directories(options->shotFolder, noFolder) &&
        noFolder) {
        fmt::print(stderr, "cannot make the folder {}: {}\n", options->shotFolder, noFolder.message());
        return kMisused;
    }

    // Lives outside the try block, so the handler can still ask for its play time and take a
    // picture.
    Playthrough game{options->dataFolder};
    game.seed = options->seed;
    try {
        if (options->isReached) PlayToMilestone(game, *options);
        if (options->randomSeconds > 0) {
            PlayAtRandom(game, options->randomSeconds);
            RequireIncome(game);
            fmt::print("{} s of random play did no harm\n", options->randomSeconds);
        }
        // Quitting is inside the try block too, so an error on the way out also fails the run.
        game.Quit();
    } catch (const std::exception& error) {
        fmt::print(stderr, "After {:.0f} s of play: {}\n", game.PlayTime(), error.what());
        // A picture that cannot be taken must not hide the first error or change the exit code.
        try {
            if (!options->shotFolder.empty() && game.IsRunning()) game.Shot(options->shotFolder + "/failure.png");
        } catch (const std::exception& shot) {
            fmt::print(stderr, "no picture of the failure: {}\n", shot.what());
        }
        return kFailed;
    }
}
