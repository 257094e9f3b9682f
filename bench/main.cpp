// Measures the game against its budgets (docs/architecture.md). Only the release build's figures mean anything.
//
// The start and the memory are measured in fresh processes of this program, once as an empty OpenGL window and
// once as the game, so that the game's figures are what it adds to the window.
//
// The pictures print their wall time and their processor time side by side; scripts/bench-threads runs them with one
// and with eight driver threads (LP_NUM_THREADS), each pinned to its cores.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>

#include "app/Game.h"
#include "club/RoomManager.h"
#include "club/tower/RoomGroup.h"
#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "engine/canvas/Sprite.h"
#include "engine/input/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "platform/GlWindow.h"
#include "platform/MainLoop.h"
#include "platform/Mixer.h"
#include "platform/Offscreen.h"
#include "platform/SystemRasterizer.h"
#include "scenario/Openings.h"
#include "scenario/Sight.h"

extern char** environ;

namespace ringside {
namespace {

using namespace Openings;

constexpr int kRooms = kHeavyRooms;
constexpr int kWorlds = 5;
constexpr int kStepsPerMinute = 60 * Time::kStepsPerSecond;
constexpr int kStarts = 5;
/// Past the logo and the loading.
constexpr int kStartSeconds = 6;
constexpr Vector2 kWindowSize{540, 960};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class F>
double MillisecondsOf(F&& work) {
    const double start = Now();
    work();
    return (Now() - start) * 1000;
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / 1e6;
}

/// A renderer that has drawn an empty picture, as any OpenGL program's has, and has had the driver prepare every
/// state of drawing, as the game's does while its logo and loading show.
std::unique_ptr<Offscreen> WarmRenderer() {
    auto renderer = std::make_unique<Offscreen>();
    const Runtime empty;
    Screen::FitWindow(static_cast<int>(kWindowSize.x), static_cast<int>(kWindowSize.y));
    renderer->Draw(ComposeFrame());
    renderer->WarmUp(static_cast<int>(kWindowSize.x), static_cast<int>(kWindowSize.y));
    return renderer;
}

struct Worst {
    DrawStats stats;
    std::string callsWhere, trianglesWhere;

    void Add(const DrawStats& seen, const std::string& where) {
        if (seen.drawCalls > stats.drawCalls) {
            stats.drawCalls = seen.drawCalls;
            callsWhere = where;
        }
        if (seen.triangles > stats.triangles) {
            stats.triangles = seen.triangles;
            trianglesWhere = where;
        }
    }
    void Report(benchmark::State& state) const {
        state.counters["most_calls"] = stats.drawCalls;
        state.counters["most_triangles"] = stats.triangles;
        state.SetLabel(fmt::format("calls: {}; triangles: {}", callsWhere, trianglesWhere));
    }
};

/// The processor time of all the process's threads, the renderer's among them.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The processor time of the calling thread, which runs all the logic.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The software renderer's threads, which it takes from the environment, or its default where that does not say.
std::string DriverThreads() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    return threads ? fmt::format("LP_NUM_THREADS={}", threads) : "the driver's default threads";
}

/// The milliseconds that pictures took, on the clock and in processor time: with several driver threads, a picture
/// takes less of the clock than of the processor, and a tower left open pays for the processor's.
struct FrameTimes {
    std::vector<double> wall, processor;

    /// One line, for reading the two side by side without the counters.
    void Print(std::string_view what) const {
        fmt::print(
            "{}: {:.2f} ms a picture (median {:.2f}), {:.2f} ms of processor (median {:.2f}), with {}, {} "
            "pictures\n",
            what, Mean(wall), Median(wall), Mean(processor), Median(processor), DriverThreads(), wall.size());
        std::fflush(stdout);
    }

    void Report(benchmark::State& state) const {
        state.SetIterationTime(Mean(wall) / 1000);
        state.counters["frame_ms"] = Mean(wall);
        state.counters["fastest_ms"] = std::ranges::min(wall);
        // The budget holds for every picture, not only on average.
        std::vector<double> sorted = wall;
        std::ranges::sort(sorted);
        state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
        state.counters["slowest_ms"] = sorted.back();
        state.counters["cpu_ms"] = Mean(processor);
    }
};

/// From the ring down past the last room, a picture every 50 design units.
void ScrollTheTower(Playthrough& game, Renderer& renderer, Worst& worst, const std::string& what,
                    FrameTimes* times = nullptr) {
    Play(game, "drag 540 900 0 800 1");
    for (int step = 0; step < 240; ++step) {
        Play(game, "drag 540 1100 0 -50 1");
        DrawStats stats;
        const double processor = ProcessorSeconds();
        const double milliseconds = MillisecondsOf([&] { stats = renderer.Draw(ComposeFrame()); });
        if (times) {
            times->wall.push_back(milliseconds);
            times->processor.push_back((ProcessorSeconds() - processor) * 1000);
        }
        worst.Add(stats, fmt::format("{} at {}", what, step * 50));
    }
}

// In the processes of their own.

/// What a child says on its standard output: one "name value" a line.
std::map<std::string, std::vector<double>> RunChild(const std::string& mode, double& started) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<char*> arguments{const_cast<char*>(self.c_str()), const_cast<char*>("--child"),
                                 const_cast<char*>(mode.c_str()), nullptr};
    pid_t pid = 0;
    started = Now();
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failed) throw std::runtime_error("cannot start " + self);

    std::map<std::string, std::vector<double>> said;
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(mode + " failed");
    std::istringstream lines{text};
    std::string name;
    for (double value; lines >> name >> value;) said[name].push_back(value);
    return said;
}

void Say(const std::string& name, double value) {
    fmt::print("{} {:.6f}\n", name, value);
    std::fflush(stdout);
}

/// An empty OpenGL window: a context as the game asks for, in a window of the game's size, cleared and shown, at its
/// first picture and after a second of them. All that the game's renderer holds, its targets, programs and the
/// driver's code for drawing them, counts against the game.
void EmptyWindow() {
    const GlWindow window{GlWindow::Display::Desktop};
    SDL_SetWindowSize(window.Get(), static_cast<int>(kWindowSize.x), static_cast<int>(kWindowSize.y));
    SDL_ShowWindow(window.Get());
    SDL_GL_SetSwapInterval(1);
    const auto show = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window.Get());
    };
    show();
    Say("picture", Now());
    Say("resident", ResidentMegabytes());
    // Only from the second picture on does the window hold the image through which the system shows them.
    for (int frame = 1; frame < Time::kStepsPerSecond; ++frame) show();
    Say("resident_shown", ResidentMegabytes());
}

/// The game's own start, up to its first picture.
void GameStart() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("ringside-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    {
        Window window{{.size = kWindowSize}};
        Say("window", Now());
        const auto clock = std::make_shared<LoopClock>();
        Runtime runtime{{.clock = clock, .seed = 1, .dataFolder = folder.string()}};
        runtime.Provide(MakeSystemRasterizer());
        if (const auto mixer = OpenMixer()) runtime.Provide(mixer);
        if (const auto icon = SpriteTexture(LoadSpriteFile("Icon"))) window.SetIcon(*icon);
        window.PollEvents();
        Say("mixer", Now());
        StartGame();
        Say("started", Now());
        runtime.Step();
        Say("stepped", Now());
        const Frame& frame = ComposeFrame();
        Say("composed", Now());
        window.Draw(frame);
        Say("picture", Now());
        Say("resident", ResidentMegabytes());
    }
    std::filesystem::remove_all(folder);
}

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The budgets.

void FirstPicture(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("it needs a display: run it under xvfb-run");
    std::vector<double> empty, game, emptyMemory, gameMemory, gameStart, firstFrame;
    for ([[maybe_unused]] auto _ : state) {
        for (int run = 0; run < kStarts; ++run) {
            double started = 0;
            auto said = RunChild("empty-window", started);
            empty.push_back(said["picture"].at(0) - started);
            emptyMemory.push_back(said["resident"].at(0));
            said = RunChild("game-start", started);
            game.push_back(said["picture"].at(0) - started);
            gameMemory.push_back(said["resident"].at(0));
            gameStart.push_back(said["stepped"].at(0) - said["mixer"].at(0));
            firstFrame.push_back(said["picture"].at(0) - said["stepped"].at(0));
        }
        state.SetIterationTime(Median(game) - Median(empty));
    }
    state.counters["empty_window_ms"] = Median(empty) * 1000;
    state.counters["game_ms"] = Median(game) * 1000;
    state.counters["empty_window_MB"] = Median(emptyMemory);
    state.counters["game_MB"] = Median(gameMemory);
    // Where the difference goes: the game's first scripts and step, and its first picture.
    state.counters["start_ms"] = Median(gameStart) * 1000;
    state.counters["first_frame_ms"] = Median(firstFrame) * 1000;
}
BENCHMARK(FirstPicture)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What the game needs on top of an empty window that has shown pictures for a second, after ten minutes and after two
/// hours of play, and at most.
void Memory(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("it needs a display: run it under xvfb-run");
    for ([[maybe_unused]] auto _ : state) {
        double started = 0;
        std::vector<double> emptyRuns;
        for (int run = 0; run < kStarts; ++run)
            emptyRuns.push_back(RunChild("empty-window", started)["resident_shown"].at(0));
        const double empty = Median(emptyRuns);
        auto said = RunChild("game-memory", started);
        state.counters["empty_window_MB"] = empty;
        state.counters["MB_start"] = said["resident_0min"].at(0) - empty;
        state.counters["MB_10min"] = said["resident_10min"].at(0) - empty;
        state.counters["MB_1h"] = said["resident_60min"].at(0) - empty;
        state.counters["MB_2h"] = said["resident_120min"].at(0) - empty;
        state.counters["MB_highest"] = said["resident_highest"].at(0) - empty;
        state.counters["pictures"] = said["pictures"].at(0);
        state.counters["windows_opened"] = said["windows_opened"].at(0);
        state.counters["windows_missed"] = said["windows_missed"].at(0);
    }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

void LogicStep(benchmark::State& state) {
    Playthrough game;
    SetUpHeavyScene(game);
    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) times.push_back(MillisecondsOf([&] { game.Step(); }));
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(LogicStep)->Iterations(5 * kStepsPerMinute)->Unit(benchmark::kMillisecond);

/// What stands under the club's root: nothing before its scene is loaded, and its rooms and the rest once it is built.
std::optional<std::size_t> ClubNodes() {
    const Node* root = FindNode("RoomRoot");
    return root ? std::optional{root->Children().size()} : std::nullopt;
}

/// Pictures at 540x960 of the whole tower, in each world, as a returning player finds it: the club is left and the game
/// started again, and every picture of the logo and the loading is drawn before the tower is scrolled. The time is
/// that of drawing one. The step in which the club is built beneath the loading is timed on its own
/// (build_step_ms): its logic is no part of drawing.
void DrawnFrame(benchmark::State& state) {
    const auto renderer = WarmRenderer();
    const int world = static_cast<int>(state.range(0));
    Playthrough game;
    SetUpHeavyScene(game, world);
    game.Quit();
    Worst worst;
    FrameTimes times;
    std::vector<double> start;
    double slowestStep = 0, buildStep = 0;
    for ([[maybe_unused]] auto _ : state) {
        game.Start();
        for (int frame = 0; frame < kStartSeconds * Time::kStepsPerSecond; ++frame) {
            const std::optional<std::size_t> clubBefore = ClubNodes();
            const double step = MillisecondsOf([&] { game.Step(); });
            if (clubBefore && ClubNodes() > clubBefore && buildStep == 0) buildStep = step;
            slowestStep = std::max(slowestStep, step);
            DrawStats stats;
            start.push_back(MillisecondsOf([&] { stats = renderer->Draw(ComposeFrame()); }));
            worst.Add(stats, fmt::format("world {} at the start's picture {}", world, frame));
        }
        ScrollTheTower(game, *renderer, worst, fmt::format("world {}", world), &times);
    }
    times.Print(fmt::format("world {}", world));
    times.Report(state);
    worst.Report(state);
    const auto slowestStart = std::ranges::max_element(start);
    state.counters["start_slowest_ms"] = *slowestStart;
    state.counters["start_slowest_picture"] = static_cast<double>(slowestStart - start.begin());
    state.counters["slowest_step_ms"] = slowestStep;
    state.counters["build_step_ms"] = buildStep;
}
BENCHMARK(DrawnFrame)->DenseRange(1, kWorlds)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Where the pictures of the windows go, if anywhere (--window-shots=DIR).
std::string& WindowShotsFolder() {
    static std::string folder;
    return folder;
}

/// Plays on, composing every picture as the game would, so that what the canvas keeps ages as in play; with a renderer,
/// each is drawn too, untimed, so that what the pictures change reaches the driver in them, as in play, and not in the
/// next picture that is timed.
void PlayComposed(Playthrough& game, double seconds, Renderer* renderer = nullptr) {
    for (int frame = 0; frame < static_cast<int>(seconds * Time::kStepsPerSecond); ++frame) {
        game.Step();
        const Frame& composed = ComposeFrame();
        if (renderer) renderer->Draw(composed);
    }
}

/// The pictures drawn while a window comes in.
constexpr int kOpeningFrames = 24;
/// On the rock beside the tower, in screen pixels: a tap there only sparkles.
constexpr Vector2 kSparkleSpot{20, 400};
/// Each window opened by its button, three times over, above the tower's top with the coins of a bout and a tap's
/// sparkle on the screen; then the whole tower again. The time is that of drawing a picture while a window comes in;
/// the logic of the openings is FirstOpenings'.
void Windows(benchmark::State& state) {
    const auto renderer = WarmRenderer();
    Playthrough game;
    SetUpHeavyScene(game);
    Worst worst;
    // The player has seen the tower's top before opening a window from it.
    Play(game, "drag 540 900 0 800 1");
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
        game.Step();
        worst.Add(renderer->Draw(ComposeFrame()), "the tower before them");
    }
    FrameTimes times;
    int opened = 0;
    std::map<std::string, FrameTimes> byWindow;
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            for (const std::string_view button : WindowButtons()) {
                Play(game, "drag 540 900 0 800 1");
                PlayComposed(game, 0.5, renderer.get());
                game.TapAt(kSparkleSpot);
                if (!game.TryTap(button)) continue;
                if (round == 0) ++opened;
                for (int frame = 0; frame < kOpeningFrames; ++frame) {
                    game.Step();
                    DrawStats stats;
                    const double processor = ProcessorSeconds();
                    const double milliseconds = MillisecondsOf([&] { stats = renderer->Draw(ComposeFrame()); });
                    times.wall.push_back(milliseconds);
                    times.processor.push_back((ProcessorSeconds() - processor) * 1000);
                    byWindow[std::string{button}].wall.push_back(milliseconds);
                    byWindow[std::string{button}].processor.push_back(times.processor.back());
                    worst.Add(stats, std::string{button});
                }
                if (round == 0 && !WindowShotsFolder().empty()) {
                    renderer->Capture(ComposeFrame(), fmt::format("{}/over-tower-{}.png", WindowShotsFolder(),
                                                                  button.substr(0, button.find('#'))));
                }
                CloseWindows(game);
                PlayComposed(game, 1, renderer.get());
            }
        }
        ScrollTheTower(game, *renderer, worst, "the tower after them");
    }
    // Each window's pictures, as the budget holds for every window and not only on average.
    fmt::print("{:<22} {:>8} {:>8} {:>8} {:>8}\n", "button", "mean_ms", "p99_ms", "slowest", "cpu_ms");
    double slowestMean = 0;
    for (const auto& [button, pictures] : byWindow) {
        std::vector<double> sorted = pictures.wall;
        std::ranges::sort(sorted);
        const double mean = Mean(sorted);
        slowestMean = std::max(slowestMean, mean);
        fmt::print("{:<22} {:>8.1f} {:>8.1f} {:>8.1f} {:>8.1f}\n", button, mean, sorted[sorted.size() * 99 / 100],
                   sorted.back(), Mean(pictures.processor));
    }
    times.Print("over the windows");
    times.Report(state);
    worst.Report(state);
    state.counters["windows"] = opened;
    state.counters["slowest_window_ms"] = slowestMean;
}
BENCHMARK(Windows)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The steps after the one that opens a window in which it is still coming in: its pop of 0.2 s, and the starts of
/// what it made.
constexpr int kComingInFrames = 15;

/// The logic's time of some steps, on the clock and on the processor, in milliseconds.
struct LogicTimes {
    double milliseconds = 0, processorMilliseconds = 0;

    LogicTimes& operator+=(const LogicTimes& other) {
        milliseconds += other.milliseconds;
        processorMilliseconds += other.processorMilliseconds;
        return *this;
    }
};

template <class F>
LogicTimes LogicOf(F&& work) {
    const double processor = ThreadSeconds();
    const double start = Now();
    work();
    return {(Now() - start) * 1000, (ThreadSeconds() - processor) * 1000};
}

/// Steps on, composing every picture as play does; the time is that of the steps alone.
LogicTimes PlayComposedFrames(Playthrough& game, int frames) {
    LogicTimes times;
    for (int frame = 0; frame < frames; ++frame) {
        times += LogicOf([&] { game.Step(); });
        ComposeFrame();
    }
    return times;
}

/// With RINGSIDE_BENCH_PERF_CONTROL naming the control fifo of `perf record -D -1 --control=fifo:FIFO`, the profile
/// covers only the steps that open the window.
void ProfilerSwitch(std::string_view command) {
    const char* fifo = std::getenv("RINGSIDE_BENCH_PERF_CONTROL");
    if (!fifo) return;
    static std::FILE* control = std::fopen(fifo, "w");
    if (!control) return;
    fmt::print(control, "{}\n", command);
    std::fflush(control);
}

/// The logic of a window's first opening: the steps of the tap or message in full, and what the steps after them,
/// while it comes in, took beyond as many ordinary steps of the scene before it.
LogicTimes OpenForTheFirstTime(Playthrough& game, const FirstOpening& opening) {
    const LogicTimes ordinary = PlayComposedFrames(game, kComingInFrames);
    LogicTimes times;
    ProfilerSwitch("enable");
    const std::function<void()> opens = ReadyToOpen(game, opening.opens);
    times = LogicOf(opens);
    ProfilerSwitch("disable");
    ComposeFrame();
    const LogicTimes comingIn = PlayComposedFrames(game, kComingInFrames);
    times.milliseconds += std::max(comingIn.milliseconds - ordinary.milliseconds, 0.0);
    times.processorMilliseconds += std::max(comingIn.processorMilliseconds - ordinary.processorMilliseconds, 0.0);
    if (!Sight::Find(opening.window)) {
        throw PlayFailure(fmt::format("{} did not open in world {}", opening.window, opening.world));
    }
    return times;
}

/// Each window is opened in this many games, and the middle figures count.
constexpr int kGamesPerWindow = 3;

/// A new game in the heavy scene, in which the window is opened for the first time; the last game's picture is kept.
LogicTimes OpenInANewGame(const FirstOpening& opening, Offscreen& renderer, bool keepPicture) {
    Playthrough game;
    game.seed = opening.seed;
    SetUpHeavyScene(game, opening.world);
    PrepareOpening(game, opening);
    const LogicTimes times = OpenForTheFirstTime(game, opening);
    const Frame& frame = ComposeFrame();
    if (keepPicture && !WindowShotsFolder().empty()) {
        renderer.Capture(frame, fmt::format("{}/{}-{}.png", WindowShotsFolder(), opening.window, opening.world));
    } else {
        renderer.Draw(frame);
    }
    return times;
}

/// Every window that play can show, each opened for the first time in games of its own, so that its template, its
/// pictures and its texts are new to the game, in the heavy scene and by the tap, message or absence that opens it in
/// play. The time is that of the slowest opening's logic; the pictures are drawn after it.
void FirstOpenings(benchmark::State& state) {
    const auto renderer = WarmRenderer();
    std::pair<double, std::string> slowest, slowestProcessor;
    int failed = 0;
    for ([[maybe_unused]] auto _ : state) {
        fmt::print("{:<22} {:>5} {:>9} {:>9}\n", "window", "world", "open_ms", "cpu_ms");
        for (const FirstOpening& opening : Openings::FirstOpenings()) {
            std::vector<double> wall, processor;
            try {
                for (int game = 0; game < kGamesPerWindow; ++game) {
                    const LogicTimes times = OpenInANewGame(opening, *renderer, game == kGamesPerWindow - 1);
                    wall.push_back(times.milliseconds);
                    processor.push_back(times.processorMilliseconds);
                }
            } catch (const PlayFailure& failure) {
                fmt::print("{:<22} {:>5} not opened: {}\n", opening.window, opening.world, failure.what());
                std::fflush(stdout);
                ++failed;
                continue;
            }
            const std::string name = fmt::format("{} in world {}", opening.window, opening.world);
            fmt::print("{:<22} {:>5} {:>9.2f} {:>9.2f}\n", opening.window, opening.world, Median(wall),
                       Median(processor));
            std::fflush(stdout);
            slowest = std::max(slowest, {Median(wall), name});
            slowestProcessor = std::max(slowestProcessor, {Median(processor), name});
        }
        state.SetIterationTime(slowest.first / 1000);
    }
    state.counters["slowest_open_ms"] = slowest.first;
    state.counters["slowest_open_cpu_ms"] = slowestProcessor.first;
    state.counters["windows"] = static_cast<double>(Openings::FirstOpenings().size()) - failed;
    const std::string unopened = fmt::format("{} windows did not open", failed);
    if (failed > 0) state.SkipWithError(unopened.c_str());
    state.SetLabel(fmt::format("slowest: {}; on the processor: {}", slowest.second, slowestProcessor.second));
}
BENCHMARK(FirstOpenings)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Opens only the windows of this name, each in as many new games, and prints every game's figures: for looking
/// into one opening, or timing a change to it, without the others.
void OpenOnly(std::string_view window, int games) {
    const auto renderer = WarmRenderer();
    for (const FirstOpening& opening : Openings::FirstOpenings()) {
        if (opening.window != window) continue;
        std::vector<double> wall, processor;
        for (int game = 0; game < games; ++game) {
            const LogicTimes times = OpenInANewGame(opening, *renderer, game == games - 1);
            wall.push_back(times.milliseconds);
            processor.push_back(times.processorMilliseconds);
            fmt::print("{} in world {}, game {}: {:.2f} ms, {:.2f} on the processor\n", window, opening.world, game + 1,
                       times.milliseconds, times.processorMilliseconds);
        }
        fmt::print("{} in world {}: median {:.2f} ms, {:.2f} on the processor\n", window, opening.world, Median(wall),
                   Median(processor));
    }
}

/// Where the triangles and the draw calls of the dearest picture of a world go, model by model.
void PrintModels(int world) {
    const auto renderer = WarmRenderer();
    Playthrough game;
    SetUpHeavyScene(game, world);
    Play(game, "drag 540 900 0 800 1");
    std::map<const Mesh*, std::string> names;
    struct Row {
        int triangles = 0, copies = 0, calls = 0;
    };
    std::map<std::string, Row> dearest;
    DrawStats most;
    for (int step = 0; step < 240; ++step) {
        Play(game, "drag 540 1100 0 -50 1");
        for (const Handle<Drawable>& drawable : Drawable::AllEnabled()) {
            if (const auto* model = dynamic_cast<const Model*>(drawable.Get()); model && model->GetMesh()) {
                names.try_emplace(model->GetMesh().get(), model->GetNode().Path());
            }
        }
        const Frame& frame = ComposeFrame();
        const DrawStats stats = renderer->Draw(frame);
        if (stats.triangles <= most.triangles) continue;
        most = stats;
        dearest.clear();
        for (const MeshDraw& draw : frame.meshes) {
            Row& row = dearest[names[draw.mesh.get()]];
            row.triangles += draw.mesh->sections[draw.section].indexCount / 3 * draw.copies;
            if (draw.section == 0) row.copies += draw.copies;
            ++row.calls;
        }
        fmt::print("at {}: {} triangles, {} draw calls\n", step * 50, stats.triangles, stats.drawCalls);
    }
    std::vector<std::pair<Row, std::string>> rows;
    for (const auto& [name, row] : dearest) rows.emplace_back(row, name);
    std::ranges::sort(rows, std::greater{}, [](const auto& row) { return row.first.triangles; });
    fmt::print("triangles copies calls model\n");
    for (const auto& [row, name] : rows) fmt::print("{:9} {:6} {:5} {}\n", row.triangles, row.copies, row.calls, name);
}

/// The places of the tower drawn by DrawPlaces, from the ring down.
constexpr int kPlaces = 6;

/// The tower of the heavy scene at a few places from the ring down, each drawn once to meet its sprites and again to
/// be timed: few pictures, for a profile of the drawing alone (under a profiler that counts, Offscreen::Draw is the
/// drawing of one picture). With a folder, each timed picture goes there as a PNG, to be set beside another build's.
void DrawPlaces(int world, const std::string& folder) {
    const auto renderer = WarmRenderer();
    Playthrough game;
    SetUpHeavyScene(game, world);
    Play(game, "drag 540 900 0 800 1\nwait 1");
    FrameTimes times;
    for (int place = 0; place < kPlaces; ++place) {
        if (place > 0) Play(game, "drag 540 1100 0 -1000 1\nwait 1");
        renderer->Draw(ComposeFrame());
        game.Step();
        const Frame& frame = ComposeFrame();
        const double processor = ProcessorSeconds();
        const double milliseconds = MillisecondsOf([&] { renderer->Draw(frame); });
        times.wall.push_back(milliseconds);
        times.processor.push_back((ProcessorSeconds() - processor) * 1000);
        fmt::print("place {}: {:.2f} ms, {:.2f} ms of processor\n", place, milliseconds, times.processor.back());
        if (!folder.empty()) WritePng(renderer->Picture(), fmt::format("{}/world{}-place{}.png", folder, world, place));
    }
    times.Print(fmt::format("world {}", world));
}

/// The tower's top of the heavy scene left open, as a player leaves it: a few seconds after the last drag, each step
/// drawn as play draws it, and the last pictures timed. With a folder, the last picture goes there as a PNG.
void DrawAtRest(int world, int pictures, const std::string& folder) {
    const auto renderer = WarmRenderer();
    Playthrough game;
    SetUpHeavyScene(game, world);
    Play(game, "drag 540 900 0 800 1\nwait 3");
    PlayComposed(game, 1, renderer.get());
    FrameTimes times;
    int mostCalls = 0;
    for (int picture = 0; picture < pictures; ++picture) {
        game.Step();
        const Frame& frame = ComposeFrame();
        const double processor = ProcessorSeconds();
        times.wall.push_back(MillisecondsOf([&] { mostCalls = std::max(mostCalls, renderer->Draw(frame).drawCalls); }));
        times.processor.push_back((ProcessorSeconds() - processor) * 1000);
    }
    if (!folder.empty()) WritePng(renderer->Picture(), fmt::format("{}/world{}-rest.png", folder, world));
    times.Print(fmt::format("world {} at rest, at most {} draw calls", world, mostCalls));
}

/// From the bottom of the tower back up to the ring, a picture every 50 design units.
int ScrollBackUp(Playthrough& game, Renderer& renderer) {
    for (int step = 0; step < 240; ++step) {
        Play(game, "drag 540 900 0 50 1");
        renderer.Draw(ComposeFrame());
    }
    return 240;
}

/// How the player uses the club over two hours: a turn every 30 s of play, which scrolls the tower to the bottom and
/// back every half hour and otherwise opens and closes a window or taps the ring and a room; and between the turns a
/// burst of drawn pictures every 10 s and a picture composed every second of the rest.
constexpr double kTurnSeconds = 30;
constexpr int kTurnsPerScroll = 60;
constexpr int kBurstSteps = 10 * Time::kStepsPerSecond;
constexpr int kBurstPictures = 3;
constexpr int kPlayMinutes = 120;
constexpr int kSampleMinutes[] = {10, 60, 120};
/// The windows over one another that a player may have to close after an opening, and how long one may take to go.
constexpr int kStackedWindows = 3;
constexpr int kClosingSeconds = 10;

/// A tap on the boxer in the ring, on the coins of a bout, and on a room in sight.
void TapTheClub(Playthrough& game, int turn) {
    Play(game, "drag 540 900 0 800 1");
    game.TryTap("MatchItemRender/Skin");
    game.TryTap("Gold/Coin");
    game.TryTap(fmt::format("ClickCollider[{}]", turn % 3));
}

/// One of the windows of the first openings, reached as it is there but in the same long game; false if it did not
/// open. Its pictures are drawn while it comes in, each followed by `drawn`, and it is closed after.
bool OpenAndClose(Playthrough& game, Renderer& renderer, const FirstOpening& opening, int& pictures,
                  const std::function<void()>& drawn) {
    bool opened = false;
    try {
        PrepareOpening(game, opening);
        ReadyToOpen(game, opening.opens)();
        for (int frame = 0; frame < kOpeningFrames; ++frame, ++pictures) {
            game.Step();
            renderer.Draw(ComposeFrame());
            drawn();
        }
        opened = Sight::Find(opening.window) != nullptr;
        if (!opened) fmt::print(stderr, "{} did not open\n", opening.window);
    } catch (const PlayFailure& failure) {
        fmt::print(stderr, "{} not opened: {}\n", opening.window, failure.what());
    }
    CloseWindows(game, kStackedWindows);
    PlayComposed(game, 1);
    // A window that ends with a show of its own is gone once that is over.
    for (int second = 0; second < kClosingSeconds && Sight::Find(opening.window); ++second) {
        CloseWindows(game);
        PlayComposed(game, 1);
    }
    if (Sight::Find(opening.window)) fmt::print(stderr, "{} stayed open\n", opening.window);
    // And the windows on the way to it.
    CloseWindows(game, kStackedWindows);
    PlayComposed(game, 1);
    // A new boxer starts the club afresh, and play builds and staffs it up again before it goes on.
    if (RoomManager::Instance().CurrGroup()->RoomCount() < kRooms) SetUpHeavyScene(game);
    return opened;
}

/// The heavy scene in the game's window over two hours of play at the game's own rate (see kTurnSeconds), or over as
/// many minutes as asked for. Where the highest sample was taken goes to the standard error.
void GameMemory(int playMinutes) {
    Window window{{.size = kWindowSize}};
    Playthrough game;
    // The logo and the loading are drawn picture by picture, as they are what the player first sees.
    Play(game, "start");
    for (int frame = 0; frame < kStartSeconds * Time::kStepsPerSecond; ++frame) {
        game.Step();
        window.Draw(ComposeFrame());
    }
    SetUpHeavyScene(game);
    double highest = ResidentMegabytes();
    Say("resident_0min", highest);

    std::vector<const FirstOpening*> openings;
    for (const FirstOpening& opening : Openings::FirstOpenings()) {
        if (opening.world == 1) openings.push_back(&opening);
    }
    const std::int64_t begun = std::llround(game.PlayTime() * Time::kStepsPerSecond);
    const auto stepsPlayed = [&] { return std::llround(game.PlayTime() * Time::kStepsPerSecond) - begun; };
    std::size_t sampled = 0;
    std::string highestWhere = "at the start";
    std::string doing;
    const auto sample = [&] {
        if (const double resident = ResidentMegabytes(); resident > highest) {
            highest = resident;
            highestWhere =
                fmt::format("at {:.1f} min, {}", static_cast<double>(stepsPlayed()) / kStepsPerMinute, doing);
        }
        for (; sampled < std::size(kSampleMinutes) && stepsPlayed() >= kSampleMinutes[sampled] * kStepsPerMinute;
             ++sampled) {
            Say(fmt::format("resident_{}min", kSampleMinutes[sampled]), ResidentMegabytes());
        }
    };
    int pictures = 0, opened = 0, missed = 0;
    // Play draws every picture that it composes, so the driver lets go of what the canvas let go of a picture later.
    // Here most pictures are only composed, so one is drawn before memory is read.
    const auto drawAndSample = [&] {
        window.Draw(ComposeFrame());
        ++pictures;
        sample();
    };
    Worst worst;
    const std::int64_t end = std::int64_t{playMinutes} * kStepsPerMinute;
    for (int turn = 0; stepsPlayed() < end; ++turn) {
        if (turn % kTurnsPerScroll == 0) {
            doing = "after a scroll through the tower";
            ScrollTheTower(game, window, worst, "play");
            pictures += 240 + ScrollBackUp(game, window);
        } else if (turn % 2 == 1) {
            const FirstOpening& opening = *openings[(turn / 2) % openings.size()];
            doing = fmt::format("at {}", opening.window);
            ++(OpenAndClose(game, window, opening, pictures, sample) ? opened : missed);
        } else {
            doing = "after taps on the club";
            TapTheClub(game, turn / 2);
        }
        drawAndSample();
        const std::int64_t turnEnd =
            std::min<std::int64_t>(std::llround((turn + 1) * kTurnSeconds * Time::kStepsPerSecond), end);
        while (stepsPlayed() < turnEnd) {
            game.Step();
            if (stepsPlayed() % kBurstSteps < kBurstPictures) {
                window.Draw(ComposeFrame());
                ++pictures;
            } else if (stepsPlayed() % Time::kStepsPerSecond == 0) {
                ComposeFrame();
            }
            if (stepsPlayed() % kBurstSteps == kBurstPictures) sample();
        }
        drawAndSample();
    }
    Say("resident_highest", highest);
    fmt::print(stderr, "highest resident {:.1f} MB {}\n", highest, highestWhere);
    Say("pictures", pictures);
    Say("windows_opened", opened);
    Say("windows_missed", missed);
}

int RunChildMode(const std::string& mode, int playMinutes) {
    if (mode == "empty-window")
        EmptyWindow();
    else if (mode == "game-start")
        GameStart();
    else if (mode == "game-memory")
        GameMemory(playMinutes);
    else
        return 2;
    return 0;
}

}  // namespace
}  // namespace ringside

int main(int argc, char** argv) {
    // Wherever it stands, the folder of pictures is taken out before the benchmark library reads the rest.
    constexpr std::string_view kShots = "--window-shots=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(kShots)) continue;
        ringside::WindowShotsFolder() = argument.substr(kShots.size());
        std::filesystem::create_directories(ringside::WindowShotsFolder());
        std::copy(argv + i + 1, argv + argc + 1, argv + i);  // with the closing null
        --argc;
        break;
    }
    const std::string_view first = argc > 1 ? argv[1] : "";
    // "--child game-memory 10" plays ten minutes instead of two hours, as when one looks into the memory.
    if (first == "--child" && argc > 2)
        return ringside::RunChildMode(argv[2], argc > 3 ? std::stoi(argv[3]) : ringside::kPlayMinutes);
    // "--opening ChangeBaseEffect 10" opens that window in ten new games.
    if (first == "--opening" && argc > 2) {
        ringside::OpenOnly(argv[2], argc > 3 ? std::stoi(argv[3]) : ringside::kGamesPerWindow);
        return 0;
    }
    // "--places 3 DIR" draws world 3's tower at a few places, and keeps the pictures in DIR.
    if (first == "--places") {
        ringside::DrawPlaces(argc > 2 ? std::stoi(argv[2]) : 1, argc > 3 ? argv[3] : "");
        return 0;
    }
    // "--rest 3 60 DIR" draws world 3's tower left open for 60 pictures, and keeps the last in DIR.
    if (first == "--rest") {
        ringside::DrawAtRest(argc > 2 ? std::stoi(argv[2]) : 1, argc > 3 ? std::stoi(argv[3]) : 60,
                             argc > 4 ? argv[4] : "");
        return 0;
    }
    if (first == "--models") {
        ringside::PrintModels(argc > 2 ? std::stoi(argv[2]) : 1);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
