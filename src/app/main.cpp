/*
 * Reads the command line into Options, builds the game's surroundings in Play and runs the main
 * loop there. Errors travel as exceptions up to main, which prints them on one line and returns 1.
 * Play's locals end in reverse order, so the Runtime goes before the window, and the folder lock
 * is let go last.
 */
#include "app/Game.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "platform/FolderLock.h"
#include "platform/MainLoop.h"
#include "platform/Mixer.h"
#include "platform/SystemRasterizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <span>
#include <stdexcept>

using namespace ringside;

namespace {

constexpr std::string_view kHelp = R"(Usage: ringside [OPTION]...
Run a boxing club, from a back-street gym to the world title.
The mouse is your finger; Escape closes the room, staff and club windows.

  --data-dir DIR  where the saves are kept (default: ~/.local/share/ringside)
  --size WxH      the window's size, such as 540x960 (default: as tall as fits the desktop)
  --debug         writes the log, and lets the developers' letter keys through
  --help          shows this text
)";

struct Options {
    // Empty stands for the default, which Play takes from UserDataFolder.
    std::string dataFolder;
    std::optional<Vector2> size;
    bool debug = false;
};

Options ReadOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const auto value = [&] {
            // Moves the loop's own index on, so the value is not read as an option next. With
            // "--debug --size", i goes from 1 to 2, which equals the count, and "--size needs a
            // value" is thrown.
            if (++i == arguments.size() || arguments[i].empty()) {
                throw std::invalid_argument(fmt::format("{} needs a value", name));
            }
            return arguments[i];
        };
        if (name == "--data-dir") {
            options.dataFolder = value();
        } else if (name == "--size") {
            options.size = Screen::ParseSize(value());
        } else if (name == "--debug") {
            options.debug = true;
        } else {
            throw std::invalid_argument(fmt::format("there is no option {} (see --help)", name));
        }
    }
    return options;
}

void Play(const Options& options) {
    const std::string dataFolder = options.dataFolder.empty() ? UserDataFolder() : options.dataFolder;
    const FolderLock lock{dataFolder};
    Window window{{.size = options.size, .letterKeys = options.debug}};

    // Shared, because the Runtime and the main loop must go by the same clock.
    const auto clock = std::make_shared<LoopClock>();
    Runtime runtime{{.clock = clock, .seed = std::random_device{}(), .dataFolder = dataFolder, .debug = options.debug}};
    runtime.Provide(MakeSystemRasterizer());
    // Without a mixer the game still starts, with none provided.
    if (const auto mixer = OpenMixer()) runtime.Provide(mixer);
    if (const auto icon = SpriteTexture(LoadSpriteFile("Icon"))) window.SetIcon(*icon);

    // The first scripts already ask for the screen's size.
    window.PollEvents();
    StartGame();
    RunMainLoop(window, *clock);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Looked for before parsing, so it works anywhere, even beside an unknown option.
    if (std::ranges::count(arguments, "--help") > 0) {
        fmt::print("{}", kHelp);
        return 0;
    }
    try {
        Play(ReadOptions(arguments));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ringside: {}\n", error.what());
        return 1;
    }
}
