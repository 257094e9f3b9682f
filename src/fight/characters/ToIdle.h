#pragma once

#include "engine/animation/Animator.h"

namespace ringside {

/// On a punch's state: takes the order off the animator once it has begun, and ends the round however it is left.
class ToIdle final : public StateScript {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    Routine ClearOrder(Handle<Animator> animator);

    std::string animStr;
    /// Who punches next: 1 the player's fighter, 0 the rival.
    int index = 0;

    RINGSIDE_FIELDS(ToIdle, (StateScript), animStr, index)
};

/// Marks the state of the tap punch, which ends no round.
class PlayerClickToIdle final : public StateScript {};

}  // namespace ringside
