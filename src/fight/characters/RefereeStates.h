#pragma once

#include "fight/characters/AnimaionState.h"

// Each state starts its sequence of RefereeEntity as it is entered.
namespace ringside {

/// What the referee can be asked to do.
namespace RefereeRequest {
enum Value : int { Idle, Walk, Start, Stop, CountBack, Victory };
}

/// He waits, and takes any request.
class RefereeIdle final : public IdleState {
public:
    using IdleState::IdleState;
    void SetState(int currState, const Args& arg) override;
};

/// He walks to his stop point. Only the start of the bout interrupts him.
class RefereeWalkState final : public StateBase {
public:
    explicit RefereeWalkState(AnimaionState& animState);
    void SetState(int currState, const Args& arg) override;
};

/// He starts the bout and steps back. The argument is the player's fighter.
class RefereeStartState final : public StateBase {
public:
    RefereeStartState(AnimaionState& animState, const Args& arg);
    void SetState(int, const Args&) override {}
};

/// He stops the bout. The arguments are the rival and the player's fighter.
class RefereeStopState final : public StateBase {
public:
    RefereeStopState(AnimaionState& animState, const Args& arg);
    void SetState(int currState, const Args& arg) override;
};

/// He goes to the fallen fighter, the first argument, and counts.
class RefereeCountBackWords final : public StateBase {
public:
    RefereeCountBackWords(AnimaionState& animState, const Args& arg);
    void SetState(int currState, const Args& arg) override;
};

/// He declares the winner. The arguments are the winner, the rival and the player's fighter.
class RefereeGainVictory final : public StateBase {
public:
    RefereeGainVictory(AnimaionState& animState, const Args& arg);
    void SetState(int currState, const Args& arg) override;
};

}  // namespace ringside
