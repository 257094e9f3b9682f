#pragma once

#include "fight/characters/AnimaionState.h"
#include "fight/characters/PlayerEntity.h"

namespace ringside {

/// Any state of either fighter. They differ only in their number and their successors, which are rows of a table.
/// Punches, hits and the finisher are no states: they are written straight to the animator.
class FighterState final : public StateBase {
public:
    FighterState(AnimaionState& animState, int currState, Handle<PlayerEntity> fighter);
    void SetState(int currState, const Args& arg) override;

    static bool Leads(Corner corner, int from, int to);

private:
    Handle<PlayerEntity> m_fighter;
};

}  // namespace ringside
