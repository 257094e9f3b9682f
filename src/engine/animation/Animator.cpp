/*
 * Runs a state machine over the clips of a controller. A Step enters the first state if there is
 * none, takes at most one due transition, and then advances the clip no further than the earliest
 * open exit, which the next Step can take. Parameter values sit in m_values in the controller's
 * order. Scripts told of an exit or entry may replace the controller, so m_state is checked again
 * after they run.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Runtime.h"
#include "engine/scene/NodeBuilder.h"

#include <algorithm>

namespace ringside {

void Animator::SetController(AnimatorControllerPtr controller) {
    // The map is emptied before the scripts are destroyed, so it holds no reference to a script
    // that is going away.
    for (const auto& [element, script] : std::exchange(m_scripts, {})) Destroy(Handle<Component>{script});
    m_controller = std::move(controller);
    m_state.reset();
    m_values.clear();
    if (!m_controller) return;
    for (const auto& parameter : m_controller->parameters) m_values.push_back(parameter.value);
    // The first state is entered in the next step, but a picture may be drawn before it.
    const ClipPtr& first = m_controller->states.front().clip;
    // This only starts the clip. m_state stays empty, so that Step still enters the state properly
    // and tells its scripts.
    Begin(first, first->loop, 0);
}

std::string_view Animator::StateName() const {
    return m_state ? CurrentState().name : std::string_view{};
}

void Animator::Step() {
    // Any script that is told something here may take the controller away.
    if (m_controller && !m_state) Enter(0, 0);
    if (m_state) TakeDueTransition();
    if (!m_state) return;

    const auto& state = CurrentState();
    // The parameter multiplies the state's own speed: 1.5 with a parameter of 2 plays at 3.
    const double factor = state.speedParameter ? m_values[*state.speedParameter] : 1;
    Advance(state.speed * static_cast<float>(factor), EarliestExit());
}

void Animator::Set(std::string_view name, double value) {
    // An unknown name, or no controller, is ignored here and reads as 0 in Get.
    if (const auto index = m_controller ? m_controller->FindParameter(name) : std::nullopt) m_values.at(*index) = value;
}

double Animator::Get(std::string_view name) const {
    const auto index = m_controller ? m_controller->FindParameter(name) : std::nullopt;
    return index ? m_values.at(*index) : 0;
}

bool Animator::ConditionsHold(const Transition& transition) const {
    return std::ranges::all_of(transition.conditions, [this](const auto& condition) {
        return condition.Holds(m_values[condition.parameter]);
    });
}

void Animator::TakeDueTransition() {
    for (const Transition& transition : CurrentState().transitions) {
        // The first match in list order wins. Without an exit time the conditions alone decide;
        // with 0.75 the clip must also have reached that point.
        if (!ConditionsHold(transition) || NormalizedTime() < transition.exitTime.value_or(0)) continue;
        TellScripts(&StateScript::OnStateExit);
        // If an exit script took the controller away, the transition may be gone with it and must
        // not be read.
        if (m_state) Enter(transition.target, transition.fadeSeconds);
        return;
    }
}

/// A fast clip stops here, so that it raises no event from beyond its exit.
double Animator::EarliestExit() const {
    // Open exits at 0.8 and 0.6 give 0.6. An exit whose conditions fail does not hold the clip
    // back.
    double earliest = kEndless;
    for (const Transition& transition : CurrentState().transitions) {
        if (transition.exitTime && ConditionsHold(transition))
            earliest = std::min<double>(earliest, *transition.exitTime);
    }
    return earliest;
}

void Animator::Enter(std::size_t state, float fadeSeconds) {
    // The state is set before the scripts are told, so they already see the new StateName.
    m_state = state;
    Begin(CurrentState().clip, CurrentState().clip->loop, fadeSeconds);
    TellScripts(&StateScript::OnStateEnter);
}

void Animator::TellScripts(void (StateScript::*notice)(Animator&)) {
    for (const Element& element : CurrentState().scripts) {
        // Checked before each script, since the one before may have removed the controller or
        // destroyed this animator.
        if (!m_state || !IsAlive()) return;
        Guarded([&] {
            // A script is created at its first notice and kept under its element, so later visits
            // to the state meet the same instance.
            if (!m_scripts[&element]) m_scripts[&element] = AddScript(element);
            (*m_scripts[&element].*notice)(*this);
        });
    }
}

StateScript& Animator::AddScript(const Element& element) {
    // The controller names only state scripts.
    return static_cast<StateScript&>(NodeBuilder::AddComponent(GetNode(), element));
}

}  // namespace ringside
