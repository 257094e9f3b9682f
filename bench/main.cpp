// Measures the game against its budgets (docs/architecture.md). Only the release build's figures mean anything.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/assets/XmlLibrary.h"
#include "engine/input/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Templates.h"
#include "platform/Offscreen.h"
#include "scenario/Scenario.h"

namespace ringside {
namespace {

constexpr int kRooms = 30;
constexpr int kStepsPerMinute = 60 * Time::kStepsPerSecond;

template <class F>
double MillisecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return residentPages * getpagesize() / 1e6;
}

void Play(Playthrough& game, const std::string& lines) {
    std::istringstream stream{lines};
    PlayScenario(game, stream, "bench");
}

/// Thirty staffed rooms of four workers, with bouts and their coins running.
void SetUpHeavyScene(Playthrough& game) {
    Play(game, fmt::format("start playing\ngive tutorial\ngive rooms {}", kRooms));
    for (int room = 101; room < 101 + kRooms; ++room)
        Play(game, fmt::format("give room {0} 400\ngive employee {0}", room));
    Play(game, "give employee 1001\ngive employee 2001\ngive energy 1e9\nwait 30");
}

/// A renderer that has drawn an empty picture, as any OpenGL program's has.
std::unique_ptr<Offscreen> WarmRenderer() {
    auto renderer = std::make_unique<Offscreen>();
    const Runtime empty;
    Screen::FitWindow(540, 960);
    renderer->Draw(ComposeFrame());
    return renderer;
}

/// What the game needs on top of that renderer, at first and after two hours of play.
void Memory(benchmark::State& state) {
    const auto renderer = WarmRenderer();
    const double empty = ResidentMegabytes();
    Playthrough game;
    SetUpHeavyScene(game);
    const auto megabytesAfter = [&](int minutes) {
        for (int minute = 0; minute < minutes; ++minute) {
            game.Step(kStepsPerMinute);
            renderer->Draw(ComposeFrame());
        }
        return ResidentMegabytes() - empty;
    };
    for ([[maybe_unused]] auto _ : state) {
        state.counters["MB_10min"] = megabytesAfter(10);
        state.counters["MB_2h"] = megabytesAfter(110);
    }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

void FirstPicture(benchmark::State& state) {
    const auto renderer = WarmRenderer();
    Playthrough game;
    for ([[maybe_unused]] auto _ : state) {
        game.Start();
        game.Step();
        renderer->Draw(ComposeFrame());
    }
}
BENCHMARK(FirstPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

void LogicStep(benchmark::State& state) {
    Playthrough game;
    SetUpHeavyScene(game);
    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) times.push_back(MillisecondsOf([&] { game.Step(); }));
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(LogicStep)->Iterations(5 * kStepsPerMinute)->Unit(benchmark::kMillisecond);

/// Pictures at 540x960, from the ring down to the last room.
void DrawnFrame(benchmark::State& state) {
    const auto renderer = WarmRenderer();
    Playthrough game;
    SetUpHeavyScene(game);
    Play(game, "drag 540 900 0 800 1");
    DrawStats most;
    for ([[maybe_unused]] auto _ : state) {
        Play(game, "drag 540 1100 0 -50 1");
        DrawStats stats;
        state.SetIterationTime(MillisecondsOf([&] { stats = renderer->Draw(ComposeFrame()); }) / 1000);
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    }
    state.counters["most_calls"] = most.drawCalls;
    state.counters["most_triangles"] = most.triangles;
}
BENCHMARK(DrawnFrame)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Reading and building a template is what makes a window's first opening dearer than the later ones.
void SlowestWindowTemplate(benchmark::State& state) {
    Playthrough game;
    game.StartPlay();
    std::pair<double, std::string> slowest;
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string& path : Xml().List()) {
            if (!path.starts_with("Prefabs/UI/")) continue;
            slowest = std::max(slowest, {MillisecondsOf([&] { LoadTemplate(path); }), path});
        }
        state.SetIterationTime(slowest.first / 1000);
    }
    state.SetLabel(slowest.second);
}
BENCHMARK(SlowestWindowTemplate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ringside

BENCHMARK_MAIN();
