#pragma once

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace ringside {

class Offscreen;

/// What a scripted player could not do, or an error that the game reported.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game on a virtual clock, played through the real input path and without a window. Nodes are named by the
/// selectors of Sight.h. Whatever cannot be done throws a PlayFailure.
class Playthrough {
public:
    /// Without a folder it plays in an empty one of its own, which it removes at the end.
    explicit Playthrough(std::string dataFolder = {});
    ~Playthrough();

    /// These two count from the next start.
    std::uint64_t seed = 1;
    bool debug = false;

    VirtualClock& Clock() const { return *m_clock; }
    /// The seconds played, over all starts and without absences.
    double PlayTime() const { return static_cast<double>(m_steps) / Time::kStepsPerSecond; }
    bool IsRunning() const { return m_runtime.has_value(); }
    void Resize(int width, int height);

    /// Starts the program; the logo and the loading are still to come.
    void Start();
    /// Starts it and waits until play has begun.
    void StartPlay();
    void Quit();
    /// Ends the run without any shutdown.
    void Kill();
    /// The player is gone for that long. A running game loses the focus meanwhile.
    void Away(double seconds);

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Plays until the condition holds; false if it did not in time.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double withinSeconds);

    /// Taps the first match that a finger can reach.
    void Tap(std::string_view selector);
    /// As Tap, but false instead of a failure.
    bool TryTap(std::string_view selector);
    /// In screen pixels from the lower left corner.
    void TapAt(Vector2 point);
    void Drag(Vector2 from, Vector2 to, double seconds);
    void Press(KeyCode key);

    void Shot(const std::string& pngFile);

private:
    void RequireRunning() const;
    void Point(PointerInput::Action action, Vector2 point);
    void FailOnErrors();

    std::string m_dataFolder;
    bool m_ownsDataFolder;
    std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
    Vector2 m_windowSize{540, 960};
    std::int64_t m_steps = 0;
    int m_starts = 0;
    std::unique_ptr<Offscreen> m_offscreen;
    std::optional<Runtime> m_runtime;
};

}  // namespace ringside
