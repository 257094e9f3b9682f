#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringside {

/// The parts of a logic step, in their order.
enum class Phase {
    SceneLoad,
    Input,
    Pointer,
    Start,
    Physics,
    Update,
    Routines,
    Tweens,
    Animators,
    Audio,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
    Count
};

/// What the outside world hands to a run of the game.
struct RuntimeSettings {
    std::shared_ptr<WallClock> clock = std::make_shared<VirtualClock>();
    std::uint64_t seed = 1;
    /// Where saves, preferences and logs go.
    std::string dataFolder;
    /// Folders of the resource store; by default those that come with the program.
    std::vector<std::string> resourceFolders;
    bool debug = false;
};

/// One run of the game: it owns every single instance and all "static" state, and steps the frame. There is one at
/// a time. Destroying it without Quit() is like killing the process: no script hears of it.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool Exists() { return s_current != nullptr; }
    static Runtime& Current() { return s_current ? *s_current : ThrowNoRuntime(); }

    /// Advances the game by Time::kStep. When a picture is due, `draw` lays out and draws it in place of
    /// Phase::Layout and Phase::Draw, which it runs itself, as ComposeFrame does: after LateUpdate and before the
    /// end-of-frame routines and destruction. Without it, the step lays out but draws nothing.
    void Step(const std::function<void()>& draw = nullptr);
    /// Runs one phase by itself, to lay out and draw without advancing.
    void Run(Phase phase);
    /// Has `system` called in that phase of every step.
    void Hook(Phase phase, Action system);
    /// Has `system` called at the very end of every step, after the freeing.
    void HookStepEnd(Action system) { m_stepEnds.push_back(std::move(system)); }
    /// Whether a step is under way; its end has not yet been told.
    bool IsStepping() const { return m_stepping; }

    /// Tells the scripts at once, since no step follows a loss of focus.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return m_hasFocus; }
    /// The orderly end: scripts are told, then destroyed.
    void Quit();

    Event<bool> focusChanged;
    Event<> quitting;

    const RuntimeSettings& Settings() const { return m_settings; }
    WallClock& Clock() const { return *m_settings.clock; }
    /// The wall clock as the scripts read it. When it has jumped ahead between two steps, as it does after the
    /// machine slept, the next step first takes the focus away at the time of the step before, and gives it back at
    /// the time of now: a sleep is an absence like any other. The jump is measured in universal time, so that the
    /// start or end of summer time, or a new time zone, is no sleep.
    std::int64_t UtcMilliseconds() const { return m_heldClock.value_or(Clock().UtcMilliseconds()); }
    std::int64_t LocalMilliseconds() const { return UtcMilliseconds() + Clock().ZoneMilliseconds(); }
    /// For draws that change the game.
    Random& GameRandom() { return m_gameRandom; }
    /// For draws that only change the picture, so that drawing never alters the play.
    Random& EffectsRandom() { return m_effectsRandom; }

    /// Hands in the implementation of an interface, or replaces it.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        return *static_cast<T*>(Keep(SlotOf<T>(), std::move(service)));
    }

    /// What was provided or made for T; null if nothing was.
    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < m_slots.size() ? static_cast<T*>(m_slots[slot]) : nullptr;
    }

    /// Writes a failure to stderr and remembers it. The game goes on; tests and scenarios fail.
    void ReportError(const std::string& message);
    /// The failures reported since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    void FreeLater(std::unique_ptr<Object> retired) { m_retired.push_back(std::move(retired)); }

    /// The counters behind the functions of Time.h.
    struct Steps {
        std::int64_t all = 0;
        std::int64_t unpaused = 0;
        bool paused = false;
    } steps;

private:
    [[noreturn]] static Runtime& ThrowNoRuntime();
    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    void* Keep(std::size_t slot, std::shared_ptr<void> service);
    void FreeRetired();
    void NoticeSleep();

    static inline Runtime* s_current = nullptr;

    RuntimeSettings m_settings;
    Random m_gameRandom;
    Random m_effectsRandom;
    std::vector<void*> m_slots;
    std::vector<std::shared_ptr<void>> m_services;  // In the order they were made.
    std::vector<Action> m_systems[static_cast<int>(Phase::Count)];
    std::vector<Action> m_stepEnds;
    std::vector<std::unique_ptr<Object>> m_retired;
    std::vector<std::string> m_errors;
    bool m_hasFocus = true;
    bool m_stepping = false;
    std::optional<std::int64_t> m_lastStepClock;
    std::optional<std::int64_t> m_heldClock;
};

/// This run's one T, made on first use. It takes the place of a static variable.
template <class T>
T& Shared() {
    Runtime& runtime = Runtime::Current();
    if (T* made = runtime.Find<T>()) return *made;
    return runtime.Provide(std::shared_ptr<T>(new T()));
}

/// Runs a callback so that an exception ends nothing but the callback.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace ringside
