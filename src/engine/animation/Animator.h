#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Script.h"

namespace ringside {

class Animator;

/// A script that a controller names in a state. It joins the animator's node when that state is first entered.
class StateScript : public Script {
public:
    virtual void OnStateEnter(Animator& /*animator*/) {}
    /// As the transition starts, before the next state is entered. Destroying the animator leaves no state.
    virtual void OnStateExit(Animator& /*animator*/) {}

    RINGSIDE_FIELDS(StateScript, (Script))
};

/// Plays the states of a controller, as its parameters decide. It takes at most one transition in a step.
class Animator final : public ClipPlayer {
public:
    /// Starts over in the first state, with the controller's own parameter values. Null stops the animator.
    void SetController(AnimatorControllerPtr controller);

    // A parameter that the controller lacks reads as 0, and writing it does nothing.
    void SetInteger(std::string_view name, int value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetBool(std::string_view name, bool value) { Set(name, value ? 1 : 0); }
    int GetInteger(std::string_view name) const { return static_cast<int>(Get(name)); }
    float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }

    /// Empty until the first step.
    std::string_view StateName() const;

private:
    using Transition = AnimatorController::Transition;

    void Awake() override { SetController(m_controller); }
    void Step() override;

    void Set(std::string_view name, double value);
    double Get(std::string_view name) const;
    const AnimatorController::State& CurrentState() const { return m_controller->states[*m_state]; }
    bool ConditionsHold(const Transition& transition) const;
    void TakeDueTransition();
    double EarliestExit() const;
    void Enter(std::size_t state, float fadeSeconds);
    void TellScripts(void (StateScript::*notice)(Animator&));
    StateScript& AddScript(const Element& element);

    AnimatorControllerPtr m_controller;
    std::vector<double> m_values;
    std::optional<std::size_t> m_state;
    std::map<const Element*, Handle<StateScript>> m_scripts;

    RINGSIDE_FIELDS(Animator, (ClipPlayer), m_controller)
};

}  // namespace ringside
