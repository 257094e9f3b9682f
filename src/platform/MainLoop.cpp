#include "platform/MainLoop.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Drawing.h"

#include <ctime>
#include <functional>

namespace ringside {
namespace {

constexpr double kStep = 1.0 / Time::kStepsPerSecond;
/// A step may run this much early or late, so that a display in time with the steps gets exactly one a picture.
constexpr double kLeeway = kStep / 4;
/// A longer gap between two pictures is not caught up with: the machine slept, and the player was away.
constexpr double kLongestStall = 3;
constexpr double kHiddenWait = 1;

/// Seconds that go on while the machine sleeps, and that nobody can set.
double SteadySeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void SetFocus(Runtime& runtime, bool hasFocus) {
    if (!hasFocus) Input::ReleaseAll();
    runtime.SetFocus(hasFocus);
}

}  // namespace

void RunMainLoop(Window& window, LoopClock& clock) {
    Runtime& runtime = Runtime::Current();
    double lastTime = SteadySeconds();
    double owed = kStep;
    const std::function<void()> drawPicture = [&window] { window.Draw(ComposeFrame()); };

    for (window.PollEvents(); !window.IsClosing(); window.PollEvents()) {
        const double now = SteadySeconds();
        const double elapsed = now - std::exchange(lastTime, now);
        if (elapsed > kLongestStall) SetFocus(runtime, false);
        clock.Read();

        owed = runtime.HasFocus() ? owed + elapsed : kStep;
        SetFocus(runtime, window.IsVisible());
        if (!window.IsVisible()) {
            window.WaitForEvents(kHiddenWait);
        } else if (owed < kStep - kLeeway) {
            window.WaitForEvents(kStep - kLeeway - owed);
        } else {
            // Steps that are owed all run, but only the last one draws: slow drawing skips pictures, not steps.
            for (bool last = false; !last;) {
                owed -= kStep;
                last = owed < kStep + kLeeway;
                runtime.Step(last ? drawPicture : nullptr);
            }
        }
    }
    runtime.Quit();
}

}  // namespace ringside
