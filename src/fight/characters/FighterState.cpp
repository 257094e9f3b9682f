/*
 * Allows a fighter only those changes of state that the table lists for its corner.
 */
#include "fight/characters/FighterState.h"

namespace ringside {
namespace {

using namespace BoxAnimState;

// Packs states into a bit mask: SetOf(idle, death) is 1 | 4 = 5. An empty list gives 0, a state
// that nothing follows.
template <class... Values>
constexpr unsigned SetOf(Values... values) {
    return ((1u << values) | ... | 0u);
}

/// A state, and those that may follow it for each fighter.
struct StateRow {
    int state;
    unsigned myBoxer;
    unsigned enemy;
};

constexpr unsigned kShared = SetOf(walk, death, attack, beAttack, defense, dodge, stun);
constexpr StateRow kStates[] = {
    {idle, kShared | SetOf(rightAttack, leftAttack, heavyAttack), kShared},
    {walk, SetOf(attack), SetOf(attack)},
    {death, SetOf(idle), SetOf(idle, walk)},
    {attack, SetOf(idle, death), SetOf(idle, death)},
    {rightAttack, SetOf(idle, death), SetOf()},
    {leftAttack, SetOf(idle, death), SetOf()},
    {heavyAttack, SetOf(idle, death), SetOf()},
    {beAttack, SetOf(idle, death), SetOf(idle)},
    {defense, SetOf(idle, death), SetOf(idle)},
    {dodge, SetOf(idle, death), SetOf(idle)},
    {stun, SetOf(idle, death), SetOf(idle, death)},
};

}  // namespace

FighterState::FighterState(AnimaionState& animState, int currState, Handle<PlayerEntity> fighter)
    : StateBase(currState, animState), m_fighter(std::move(fighter)) {
    // Enter assigns the new state only after this constructor returns, so Current() still gives
    // the old number during WalkIn and ReportFall.
    animState.Write(currState);
    if (currState == walk) m_fighter->WalkIn();
    if (currState == death) m_fighter->ReportFall();
}

void FighterState::SetState(int currState, const Args&) {
    // Enter replaces and so destroys this object. Nothing may use its members after the call.
    if (Leads(m_fighter->GetCorner(), animInt, currState)) animStick->Enter<FighterState>(currState, m_fighter);
}

bool FighterState::Leads(Corner corner, int from, int to) {
    // Keeps the shift in SetOf within range, as a negative number would be undefined there.
    if (to < idle || to > stun) return false;
    for (const StateRow& row : kStates) {
        // From walk the mask is SetOf(attack) = 8. A request for attack (8) matches, while one for
        // death (4) gives 0 and is refused.
        if (row.state == from) return ((corner == Corner::Player ? row.myBoxer : row.enemy) & SetOf(to)) != 0;
    }
    return false;
}

}  // namespace ringside
