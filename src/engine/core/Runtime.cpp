#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace ringside {
namespace {

// A script that fails in every frame must not fill the memory over an hour of play.
constexpr std::size_t kMostErrorsKept = 100;
/// A longer jump of the clock from one step to the next is a sleep of the machine, or a clock put forward.
constexpr std::int64_t kLongestStepMilliseconds = 3000;

}  // namespace

Runtime::Runtime(RuntimeSettings settings)
    : m_settings(std::move(settings)), m_gameRandom(m_settings.seed), m_effectsRandom(~m_settings.seed) {
    if (s_current) throw std::logic_error("There is already a Runtime");
    s_current = this;
}

Runtime::~Runtime() {
    // Latest first. A destructor may still ask for a service, which is then made anew and goes in its turn.
    for (FreeRetired(); !m_services.empty(); FreeRetired()) {
        const std::shared_ptr<void> last = std::move(m_services.back());
        m_services.pop_back();
        std::ranges::replace(m_slots, last.get(), nullptr);
    }
    s_current = nullptr;
}

void Runtime::Step(const std::function<void()>& draw) {
    m_stepping = true;
    NoticeSleep();
    ++steps.all;
    if (!steps.paused) ++steps.unpaused;
    Clock().OnStep(1.0 / Time::kStepsPerSecond);

    for (int index = 0; index < static_cast<int>(Phase::Count); ++index) {
        const auto phase = static_cast<Phase>(index);
        if (phase == Phase::Layout && draw) {
            Guarded(draw);
        } else if (phase != Phase::Draw) {
            Run(phase);
        }
    }
    FreeRetired();
    m_lastStepClock = Clock().UtcMilliseconds();
    m_stepping = false;
    // By index, since one may hook another.
    for (std::size_t i = 0; i < m_stepEnds.size(); ++i) Guarded(m_stepEnds[i]);
}

void Runtime::NoticeSleep() {
    if (!m_hasFocus || !m_lastStepClock || Clock().UtcMilliseconds() - *m_lastStepClock <= kLongestStepMilliseconds)
        return;
    m_heldClock = m_lastStepClock;
    SetFocus(false);
    m_heldClock.reset();
    SetFocus(true);
}

void Runtime::Run(Phase phase) {
    // By index, since a system may hook another.
    const std::vector<Action>& systems = m_systems[static_cast<int>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i) Guarded(systems[i]);
}

void Runtime::Hook(Phase phase, Action system) {
    m_systems[static_cast<int>(phase)].push_back(std::move(system));
}

void Runtime::SetFocus(bool hasFocus) {
    if (std::exchange(m_hasFocus, hasFocus) == hasFocus) return;
    focusChanged(hasFocus);
    // The time away has been told, and is no jump of the clock.
    if (hasFocus) m_lastStepClock = UtcMilliseconds();
}

void Runtime::Quit() {
    quitting();
    FreeRetired();
}

void Runtime::ReportError(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    if (m_errors.size() < kMostErrorsKept) m_errors.push_back(message);
}

Runtime& Runtime::ThrowNoRuntime() {
    throw std::logic_error("There is no Runtime");
}

std::size_t Runtime::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

void* Runtime::Keep(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= m_slots.size()) m_slots.resize(slot + 1);
    m_services.push_back(std::move(service));
    return m_slots[slot] = m_services.back().get();
}

void Runtime::FreeRetired() {
    // Freeing an object retires those that it owns.
    while (!m_retired.empty()) std::exchange(m_retired, {}).clear();
}

void ReportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Runtime::Current().ReportError(error.what());
    } catch (...) {
        Runtime::Current().ReportError("unknown exception");
    }
}

namespace Time {

float DeltaTime() {
    return IsPaused() ? 0 : kStep;
}

double Now() {
    return static_cast<double>(Runtime::Current().steps.unpaused) / kStepsPerSecond;
}

double Realtime() {
    return static_cast<double>(FrameCount()) / kStepsPerSecond;
}

std::int64_t FrameCount() {
    return Runtime::Current().steps.all;
}

void SetPaused(bool paused) {
    Runtime::Current().steps.paused = paused;
}

bool IsPaused() {
    return Runtime::Current().steps.paused;
}

}  // namespace Time
}  // namespace ringside
