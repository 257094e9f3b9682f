/*
 * Runs coroutines in step with the frame. StartRoutine puts a routine in a shared RoutineRun, adds
 * it to the scheduler's list and runs it at once up to its first wait. A wait is noted in the run
 * before the coroutine suspends; the scheduler's two hooks later resume the runs that are due, and
 * EndFrame drops those that have ended. Nested routines are frames on a stack in the same run, so
 * one wait holds up the whole stack.
 */
#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace ringside {
namespace detail {

/// A started routine with the routines nested in it, and what it waits for.
struct RoutineRun {
    enum class Wait { Nothing, Frames, GameSteps, EndOfFrame };

    RoutineRun(Routine routine, const Object* host) : outermost(std::move(routine)), host(host) {
        Enter(outermost.m_frame);
    }

    void Enter(Routine::Frame frame) {
        // Lets an await in a nested routine find the run. The pointer is raw, so a run must keep
        // its address.
        frame.promise().run = this;
        frames.push_back(frame);
    }

    bool IsRunning() const {
        // A link that was never set does not count as gone, so a run without a host is not stopped
        // by this test.
        const auto isGone = [](const Link& link) { return link.IsSet() && !link.Target(); };
        return !stopped && !isGone(host) &&
               std::ranges::none_of(frames, [&](Routine::Frame frame) { return isGone(frame.promise().subject); });
    }

    /// Runs up to the next wait, in and out of nested routines.
    void Resume() {
        wait = Wait::Nothing;
        for (bool goesOn = IsRunning(); goesOn && wait == Wait::Nothing; goesOn = !frames.empty()) {
            // A copy, since resuming may Enter a nested routine and move the vector's contents.
            // Entering leaves `wait` at Nothing, so the loop goes straight on with the new frame.
            const Routine::Frame frame = frames.back();
            frame.resume();
            if (frame.done()) frames.pop_back();
        }
        if (!frames.empty()) return;
        stopped = true;
        // A nested failure gets here only if the routines around it let it through, as
        // await_resume throws it again in the one that waited.
        if (const auto& failure = outermost.m_frame.promise().failure)
            Guarded([&] { std::rethrow_exception(failure); });
    }

    Routine outermost;
    Link host;
    std::vector<Routine::Frame> frames;  // From the outermost to the one that runs.
    Wait wait = Wait::Nothing;
    std::int64_t due = 0;  // The frame or game step that ends the wait.
    bool stopped = false;
};

}  // namespace detail

namespace {

using Run = detail::RoutineRun;

class Scheduler : public Object {
public:
    Scheduler() {
        Runtime::Current().Hook(Phase::Routines, {this, &Scheduler::ResumeDue});
        Runtime::Current().Hook(Phase::EndOfFrame, {this, &Scheduler::EndFrame});
    }

    std::vector<std::shared_ptr<Run>> runs;

private:
    void ResumeDue() {
        const Runtime::Steps now = Runtime::Current().steps;
        ResumeIf([&](const Run& run) {
            return (run.wait == Run::Wait::Frames && run.due <= now.all) ||
                   (run.wait == Run::Wait::GameSteps && run.due <= now.unpaused);
        });
    }

    void EndFrame() {
        ResumeIf([](const Run& run) { return run.wait == Run::Wait::EndOfFrame; });
        // Ending a routine destroys its locals, which must find the list in order.
        const auto ended = std::ranges::stable_partition(runs, &Run::IsRunning);
        // These copies keep the ended runs alive until the function returns, when `runs` is whole
        // again.
        const std::vector<std::shared_ptr<Run>> leaving(ended.begin(), ended.end());
        runs.erase(ended.begin(), ended.end());
    }

    template <class Test>
    void ResumeIf(Test isDue) {
        // Routines started on the way wait for the next pass.
        for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
            // Indexing survives the push_back of a routine that starts another.
            if (isDue(*runs[i])) runs[i]->Resume();
        }
    }
};

std::int64_t StepsOf(float seconds) {
    // 0.2f is a little more than 0.2, and must still be 12 steps.
    constexpr double kSlack = 1e-3;
    constexpr double kForever = 1e15;
    const double steps = std::ceil(double{seconds} * Time::kStepsPerSecond - kSlack);
    // Zero, negative and NaN waits take one step; the cap keeps the cast in range.
    return steps > 1 ? static_cast<std::int64_t>(std::min(steps, kForever)) : 1;
}

std::suspend_always WaitFor(Run& run, Run::Wait wait, std::int64_t due) {
    run.wait = wait;
    run.due = due;
    return {};
}

// Both parameters are taken by value because the coroutine's frame must hold them across the wait.
Routine CallAfter(float seconds, Action action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) const {
    return WaitFor(*run, Run::Wait::Frames, Time::FrameCount() + 1);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) const {
    return WaitFor(*run, Run::Wait::EndOfFrame, 0);
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) const {
    return WaitFor(*run, Run::Wait::GameSteps, Runtime::Current().steps.unpaused + StepsOf(wait.seconds));
}

void Routine::Nested::await_suspend(Frame outer) const {
    outer.promise().run->Enter(inner);
}

void Routine::Nested::await_resume() const {
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only marks the run; its frames and their locals stay until EndFrame takes it off the list.
    if (const auto run = m_run.lock()) run->stopped = true;
}

RoutineHandle StartRoutine(Routine routine, const Object* host) {
    const auto run = std::make_shared<Run>(std::move(routine), host);
    Shared<Scheduler>().runs.push_back(run);
    run->Resume();
    return RoutineHandle{run};
}

RoutineHandle Delay(float seconds, Action action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

int RunningRoutineCount() {
    return static_cast<int>(std::ranges::count_if(Shared<Scheduler>().runs, &Run::IsRunning));
}

RoutineHandle RoutineGroup::Start(Routine routine) {
    // Routines of the group share this host, so they stop together once it is gone.
    if (!m_host) m_host = Make<Object>();
    return StartRoutine(std::move(routine), m_host.Get());
}

}  // namespace ringside
