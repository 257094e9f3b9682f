/*
 * Runs the real game frame by frame on a virtual clock and feeds it pointer and key events. Each
 * event is pushed to Input and followed by Step, which plays a frame and throws a PlayFailure if
 * the runtime has reported an error. The clock, the data folder and the window size outlive the
 * runtime, so a Start after Quit or Kill goes on with the same time and files.
 */
#include "scenario/Playthrough.h"

#include "app/Game.h"
#include "economy/GameManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Drawing.h"
#include "platform/Offscreen.h"
#include "platform/SystemRasterizer.h"
#include "scenario/Sight.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace ringside {
namespace {

// A tap is held for this many frames: one follows the press, and TapAt adds two more before the
// release.
constexpr int kTapFrames = 3;
constexpr double kLongestStart = 20;

int FramesOf(double seconds) {
    return static_cast<int>(std::lround(seconds * Time::kStepsPerSecond));
}

std::string MakeEmptyFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "ringside-play-XXXXXX";
    if (!mkdtemp(folder.data())) throw PlayFailure("cannot make " + folder);
    return folder;
}

}  // namespace

Playthrough::Playthrough(std::string dataFolder)
    : m_dataFolder(dataFolder.empty() ? MakeEmptyFolder() : dataFolder), m_ownsDataFolder(dataFolder.empty()) {}

Playthrough::~Playthrough() {
    // The runtime was given the folder, so it ends before the folder is removed. The error_code
    // keeps remove_all from throwing out of a destructor.
    m_runtime.reset();
    std::error_code ignored;
    if (m_ownsDataFolder) std::filesystem::remove_all(m_dataFolder, ignored);
}

void Playthrough::Resize(int width, int height) {
    m_windowSize = {width, height};
    if (!IsRunning()) return;
    Screen::FitWindow(width, height);
    Step();
}

void Playthrough::Start() {
    if (IsRunning()) throw PlayFailure("the game is running already");
    std::filesystem::create_directories(m_dataFolder);
    // Each start adds one to the seed, so that later runs draw differently yet repeatably: seed 1
    // gives 1, then 2, then 3.
    m_runtime.emplace(
        RuntimeSettings{.clock = m_clock, .seed = seed + m_starts++, .dataFolder = m_dataFolder, .debug = debug});
    Screen::FitWindow(static_cast<int>(m_windowSize.x), static_cast<int>(m_windowSize.y));
    m_runtime->Provide(MakeSystemRasterizer());
    StartGame();
    FailOnErrors();
}

void Playthrough::StartPlay() {
    Start();
    const auto hasBegun = [] { return GameManager::Instance().GameStar; };
    if (!Until(hasBegun, kLongestStart)) throw PlayFailure("play did not begin");
}

void Playthrough::Quit() {
    RequireRunning();
    m_runtime->Quit();
    Kill();
}

void Playthrough::Kill() {
    RequireRunning();
    // Errors are taken before the runtime that holds them is destroyed. If this throws, the game
    // still counts as running.
    FailOnErrors();
    m_runtime.reset();
    m_offscreen.reset();
}

void Playthrough::Away(double seconds) {
    if (IsRunning()) m_runtime->SetFocus(false);
    // The clock jumps without a frame being played, so PlayTime leaves the absence out.
    m_clock->Advance(seconds);
    if (!IsRunning()) return;
    m_runtime->SetFocus(true);
    Step();
}

void Playthrough::Step(int frames) {
    RequireRunning();
    // The count rises only after the check, so a frame that fails is not counted.
    for (int i = 0; i < frames; ++i, ++m_steps) {
        m_runtime->Step();
        FailOnErrors();
    }
}

void Playthrough::Wait(double seconds) {
    Step(FramesOf(seconds));
}

bool Playthrough::Until(const std::function<bool()>& condition, double withinSeconds) {
    RequireRunning();
    // The condition is tested before each frame: zero seconds tests it once and plays nothing, and
    // two frames test it up to three times.
    for (int framesLeft = FramesOf(withinSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Playthrough::Tap(std::string_view selector) {
    if (TryTap(selector)) return;
    throw PlayFailure(fmt::format("\"{}\" is {}", selector, Sight::Find(selector) ? "covered" : "not visible"));
}

bool Playthrough::TryTap(std::string_view selector) {
    RequireRunning();
    for (const Node* node : Sight::FindAll(selector)) {
        if (const auto point = Sight::TapPoint(*node)) {
            TapAt(*point);
            return true;
        }
    }
    return false;
}

void Playthrough::TapAt(Vector2 point) {
    Point(PointerInput::Action::Press, point);
    Step(kTapFrames - 1);
    Point(PointerInput::Action::Release, point);
    Step();
}

void Playthrough::Drag(Vector2 from, Vector2 to, double seconds) {
    // At least one move, so that a drag of zero seconds still reaches its end. Four frames stop at
    // 1/4, 1/2, 3/4 and the end.
    const int frames = std::max(FramesOf(seconds), 1);
    Point(PointerInput::Action::Press, from);
    for (int i = 1; i <= frames; ++i) Point(PointerInput::Action::Move, Lerp(from, to, static_cast<float>(i) / frames));
    Point(PointerInput::Action::Release, to);
}

void Playthrough::Press(KeyCode key) {
    RequireRunning();
    for (const bool down : {true, false}) {
        Input::Push(KeyInput{key, down});
        Step();
    }
}

void Playthrough::Shot(const std::string& pngFile) {
    RequireRunning();
    if (!m_offscreen) m_offscreen = std::make_unique<Offscreen>();
    const DrawStats stats = m_offscreen->Capture(ComposeFrame(), pngFile);
    fmt::print("{}: {} draw calls, {} triangles\n", pngFile, stats.drawCalls, stats.triangles);
    FailOnErrors();
}

void Playthrough::RequireRunning() const {
    if (!IsRunning()) throw PlayFailure("the game is not running");
}

void Playthrough::Point(PointerInput::Action action, Vector2 point) {
    RequireRunning();
    Input::Push(PointerInput{action, point});
    Step();
}

void Playthrough::FailOnErrors() {
    const std::vector<std::string> errors = m_runtime->TakeErrors();
    if (!errors.empty()) throw PlayFailure("the game reported: " + errors.front());
}

}  // namespace ringside
