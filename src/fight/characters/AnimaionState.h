#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Args.h"
#include "engine/tween/Tween.h"

namespace ringside {

class AnimaionState;

/// One state of a ring character. It knows which requests lead on from it, and ignores the rest.
class StateBase : public Object {
public:
    StateBase(int currState, AnimaionState& animState);

    virtual void SetState(int currState, const Args& arg) = 0;
    virtual void AnimEvent() {}

    const int animInt;

protected:
    Handle<AnimaionState> animStick;
};

/// The state in which a character stands and waits. It writes 0.
class IdleState : public StateBase {
public:
    explicit IdleState(AnimaionState& animState);
    void SetState(int /*currState*/, const Args& /*arg*/) override {}
};

/// The state machine of a ring character, which drives one integer of its animator.
class AnimaionState final : public Object {
public:
    AnimaionState(std::string_view animString, Animator& anim) : animator(anim), animStr(animString) {}

    /// Asks the current state to change.
    void SetState(int currState, const Args& arg = Args::Empty()) { state->SetState(currState, arg); }
    void AnimEvent() { state->AnimEvent(); }
    int Current() const { return state->animInt; }

    /// Drops the current state for a new one, without asking it.
    template <class State, class... Arguments>
    void Enter(const Arguments&... arguments) {
        state = Make<State>(*this, arguments...);
    }

    /// Sets the animator's integer and leaves the state as it is.
    void Write(int value) const;
    int Read() const { return animator->GetInteger(animStr); }
    /// The character's node.
    Node& GetNode() const { return animator->GetNode(); }

private:
    Handle<Animator> animator;
    std::string animStr;
    Owned<StateBase> state;
};

/// Fades a figure, with any bar over its head, between two opacities.
Tween FadeFigure(Node& figure, float from, float to, float seconds);

}  // namespace ringside
