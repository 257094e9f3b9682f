#pragma once

#include "engine/core/Delegate.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace ringside {

/// What a routine can wait for, besides another routine.
struct NextFrame {};
struct EndOfFrame {};
/// Game time; always at least until the next frame.
struct Seconds {
    float seconds;
};

namespace detail {
struct RoutineRun;
}

/// A timed sequence, written as a coroutine. It does nothing until it is started, or awaited by another routine.
/// A routine that is a method of an Object ends when that object is gone. Take parameters by value, and never write
/// one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Runs an inner routine and comes back when it has ended, passing on its exception.
    struct Nested {
        bool await_ready() const { return false; }
        void await_suspend(Frame outer) const;
        void await_resume() const;
        Frame inner;
    };

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Rest>
        requires std::derived_from<std::remove_cvref_t<Self>, Object> promise_type(const Self& self, const Rest&...)
            : subject(&self) {}

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) const;
        std::suspend_always await_transform(EndOfFrame) const;
        std::suspend_always await_transform(Seconds wait) const;
        Nested await_transform(Routine&& inner) const { return {inner.m_frame}; }

        detail::Link subject;
        detail::RoutineRun* run = nullptr;  // It owns this frame.
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

private:
    friend struct detail::RoutineRun;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> m_run;
};

/// Runs the routine up to its first wait. With a host, it ends when the host is gone.
RoutineHandle StartRoutine(Routine routine, const Object* host = nullptr);

/// Calls `action` after that much game time.
RoutineHandle Delay(float seconds, Action action);

/// The number of routines under way, for leak checks.
int RunningRoutineCount();

/// Hosts routines that can be stopped together, and that end with it.
class RoutineGroup {
public:
    RoutineHandle Start(Routine routine);
    void StopAll() { m_host.Reset(); }

private:
    Owned<Object> m_host;
};

}  // namespace ringside
