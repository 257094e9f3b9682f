#include "fight/characters/ToIdle.h"

#include "fight/characters/PlayerEntity.h"

namespace ringside {

void ToIdle::OnStateEnter(Animator& animator) {
    StartRoutine(ClearOrder(animator));
}

void ToIdle::OnStateExit(Animator& animator) {
    const auto* fighter = animator.GetNode().GetComponent<PlayerEntity>();
    if (fighter) fighter->EndOfTheRound(static_cast<Corner>(index));
}

Routine ToIdle::ClearOrder(Handle<Animator> animator) {
    co_await EndOfFrame{};
    // The finisher is written at the end of a frame too, and only once.
    if (animator && animator->GetInteger(animStr) != BoxAnimState::heavyAttack)
        animator->SetInteger(animStr, BoxAnimState::idle);
}

}  // namespace ringside
