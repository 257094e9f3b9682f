// Measures the game against its budgets (docs/architecture.md). Only the release build's figures mean anything.
//
// The start and the memory are measured in fresh processes of this program, once as an empty OpenGL window and
// once as the game, so that the game's figures are what it adds to the window.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>

#include "app/Game.h"
#include "engine/canvas/Sprite.h"
#include "engine/input/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "platform/MainLoop.h"
#include "platform/Mixer.h"
#include "platform/Offscreen.h"
#include "platform/SystemRasterizer.h"
#include "scenario/Scenario.h"

extern char** environ;

namespace ringside {
namespace {

constexpr int kRooms = 30;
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

void Play(Playthrough& game, const std::string& lines) {
    std::istringstream stream{lines};
    PlayScenario(game, stream, "bench");
}

/// Thirty staffed rooms of four workers, with bouts and their coins running.
void SetUpHeavyScene(Playthrough& game, int world = 1) {
    if (!game.IsRunning()) Play(game, "start playing");
    Play(game, "give tutorial");
    if (world > 1) Play(game, fmt::format("give world {}\nwait 5", world));
    Play(game, fmt::format("give rooms {}", kRooms));
    for (int room = world * 100 + 1; room <= world * 100 + kRooms; ++room) {
        Play(game, fmt::format("give room {0} 400\ngive employee {0}", room));
    }
    Play(game, fmt::format("give employee {}\ngive employee {}\ngive energy 1e9\nwait 30", 1000 + world, 2000 + world));
}

/// A renderer that has drawn an empty picture, as any OpenGL program's has.
std::unique_ptr<Offscreen> WarmRenderer() {
    auto renderer = std::make_unique<Offscreen>();
    const Runtime empty;
    Screen::FitWindow(static_cast<int>(kWindowSize.x), static_cast<int>(kWindowSize.y));
    renderer->Draw(ComposeFrame());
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

/// The milliseconds that pictures took, on the clock and in processor time.
struct FrameTimes {
    std::vector<double> wall, processor;

    void Report(benchmark::State& state) const {
        const auto mean = [](const std::vector<double>& times) {
            return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        };
        state.SetIterationTime(mean(wall) / 1000);
        state.counters["frame_ms"] = mean(wall);
        state.counters["fastest_ms"] = std::ranges::min(wall);
        state.counters["cpu_ms"] = mean(processor);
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

/// An empty OpenGL window, opened as the game opens its own.
void EmptyWindow() {
    Window window{{.size = kWindowSize}};
    const Runtime empty;
    window.PollEvents();
    window.Draw(ComposeFrame());
    Say("picture", Now());
    Say("resident", ResidentMegabytes());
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

/// The heavy scene in the game's window, drawn every minute of two hours of play.
void GameMemory() {
    Window window{{.size = kWindowSize}};
    Playthrough game;
    // The logo and the loading are drawn picture by picture, as they are what the player first sees.
    Play(game, "start");
    for (int frame = 0; frame < kStartSeconds * Time::kStepsPerSecond; ++frame) {
        game.Step();
        window.Draw(ComposeFrame());
    }
    SetUpHeavyScene(game);
    Say("resident_0min", ResidentMegabytes());
    for (int minute = 1; minute <= 120; ++minute) {
        for (int second = 0; second < 60; ++second) {
            game.Step(Time::kStepsPerSecond);
            ComposeFrame();
        }
        window.Draw(ComposeFrame());
        if (minute % 10 == 0) Say(fmt::format("resident_{}min", minute), ResidentMegabytes());
    }
}

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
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

/// What the game needs on top of an empty window, after ten minutes and after two hours of play.
void Memory(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("it needs a display: run it under xvfb-run");
    for ([[maybe_unused]] auto _ : state) {
        double started = 0;
        const double empty = RunChild("empty-window", started)["resident"].at(0);
        auto said = RunChild("game-memory", started);
        state.counters["empty_window_MB"] = empty;
        state.counters["MB_start"] = said["resident_0min"].at(0) - empty;
        state.counters["MB_10min"] = said["resident_10min"].at(0) - empty;
        state.counters["MB_1h"] = said["resident_60min"].at(0) - empty;
        state.counters["MB_2h"] = said["resident_120min"].at(0) - empty;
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

/// Pictures at 540x960 of the whole tower, in each world. The time is that of drawing one.
void DrawnFrame(benchmark::State& state) {
    const auto renderer = WarmRenderer();
    const int world = static_cast<int>(state.range(0));
    Playthrough game;
    SetUpHeavyScene(game, world);
    Worst worst;
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state)
        ScrollTheTower(game, *renderer, worst, fmt::format("world {}", world), &times);
    times.Report(state);
    worst.Report(state);
}
BENCHMARK(DrawnFrame)->DenseRange(1, kWorlds)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The buttons of the tower's top and of its first room that open a window.
constexpr std::string_view kWindowButtons[] = {
    "signInBtn#btn",     "Backpack#btn",          "boostBtn#btn",       "matchBtn#btn",     "Bosschallenge#btn",
    "luckyWheelBtn#btn", "surperEmployeeBtn#btn", "buyMoneyBtn#btn",    "wenhao#btn",       "DrawSuperCash#btn",
    "HeadIcon#btn",      "BtnOpenRoomLv#btn",     "btnOnceLv#btn",      "bg#btn",           "levelBg#btn",
    "effientBg#btn",     "energyDeviceBg#btn",    "getEmployeeBtn#btn", "pipeEmployee#btn", "cashhead#btn",
    "moneyhead#btn",     "btnAddEmploye",
};

/// Plays on, composing every picture as the game would, so that what the canvas keeps ages as in play.
void PlayComposed(Playthrough& game, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * Time::kStepsPerSecond); ++frame) {
        game.Step();
        ComposeFrame();
    }
}

/// The pictures drawn while a window comes in.
constexpr int kOpeningFrames = 24;
/// On the rock beside the tower, in screen pixels: a tap there only sparkles.
constexpr Vector2 kSparkleSpot{20, 400};
constexpr std::string_view kCloseButtons[] = {"closeBtn#btn", "btnClose#btn", "closebtn#btn", "CloseButton#btn"};

/// Each window opened by its button, three times over, above the tower's top with the coins of a bout and a tap's
/// sparkle on the screen; then the whole tower again. The time is the logic of the slowest first opening.
void Windows(benchmark::State& state) {
    const auto renderer = WarmRenderer();
    Playthrough game;
    SetUpHeavyScene(game);
    std::pair<double, std::string> slowest;
    double slowestProcessor = 0;
    Worst worst;
    int opened = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            for (const std::string_view button : kWindowButtons) {
                Play(game, "drag 540 900 0 800 1");
                PlayComposed(game, 0.5);
                game.TapAt(kSparkleSpot);
                bool tapped = false;
                const double processor = ThreadSeconds();
                const double milliseconds = MillisecondsOf([&] { tapped = game.TryTap(button); });
                if (!tapped) continue;
                if (round == 0) {
                    slowest = std::max(slowest, {milliseconds, std::string{button}});
                    slowestProcessor = std::max(slowestProcessor, (ThreadSeconds() - processor) * 1000);
                    ++opened;
                }
                for (int frame = 0; frame < kOpeningFrames; ++frame) {
                    game.Step();
                    worst.Add(renderer->Draw(ComposeFrame()), std::string{button});
                }
                const auto closes = [&](std::string_view close) { return game.TryTap(close); };
                if (!std::ranges::any_of(kCloseButtons, closes)) game.Press(KeyCode::Escape);
                PlayComposed(game, 1);
            }
        }
        ScrollTheTower(game, *renderer, worst, "the tower after them");
        state.SetIterationTime(slowest.first / 1000);
    }
    worst.Report(state);
    state.counters["slowest_open_ms"] = slowest.first;
    state.counters["slowest_open_cpu_ms"] = slowestProcessor;
    state.counters["windows"] = opened;
    state.SetLabel(fmt::format("slowest opening: {}; calls: {}; triangles: {}", slowest.second, worst.callsWhere,
                               worst.trianglesWhere));
}
BENCHMARK(Windows)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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

int RunChildMode(const std::string& mode) {
    if (mode == "empty-window")
        EmptyWindow();
    else if (mode == "game-start")
        GameStart();
    else if (mode == "game-memory")
        GameMemory();
    else
        return 2;
    return 0;
}

}  // namespace
}  // namespace ringside

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--child" && argc > 2) return ringside::RunChildMode(argv[2]);
    if (first == "--models") {
        ringside::PrintModels(argc > 2 ? std::stoi(argv[2]) : 1);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
