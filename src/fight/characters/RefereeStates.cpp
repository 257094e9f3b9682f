/*
 * Decides which requests the referee accepts at each moment. Entering a state constructs it, and
 * its constructor finds the RefereeEntity on the animator's node and sets the matching movement
 * going, with the fighters taken from the request's arguments. The state then answers further
 * requests until another one replaces it. A request that a state does not handle is dropped, not
 * kept for later.
 */
#include "fight/characters/RefereeStates.h"

#include "fight/characters/PlayerEntity.h"
#include "fight/characters/RefereeEntity.h"
#include "framework/update/UpdateManager.h"

namespace ringside {
namespace {

RefereeEntity& RefereeOf(const AnimaionState& animState) {
    return *animState.GetNode().GetComponent<RefereeEntity>();
}

Handle<PlayerEntity> Fighter(const Args& arg, int index) {
    return arg.Get<Handle<PlayerEntity>>(index);
}

}  // namespace

void RefereeIdle::SetState(int currState, const Args& arg) {
    switch (currState) {
        case RefereeRequest::Walk: return animStick->Enter<RefereeWalkState>();
        case RefereeRequest::Start: return animStick->Enter<RefereeStartState>(arg);
        case RefereeRequest::Stop: return animStick->Enter<RefereeStopState>(arg);
        case RefereeRequest::CountBack: return animStick->Enter<RefereeCountBackWords>(arg);
        case RefereeRequest::Victory: return animStick->Enter<RefereeGainVictory>(arg);
        default: return;
    }
}

RefereeWalkState::RefereeWalkState(AnimaionState& animState) : StateBase(RefereeRequest::Walk, animState) {
    RefereeOf(animState).WalkIn();
}

void RefereeWalkState::SetState(int currState, const Args& arg) {
    // Start need not wait for him to arrive: Run kills the walking glide, so its completion cannot
    // turn the starting state back to idle.
    if (currState == RefereeRequest::Start) animStick->Enter<RefereeStartState>(arg);
}

RefereeStartState::RefereeStartState(AnimaionState& animState, const Args& arg)
    : StateBase(RefereeRequest::Start, animState) {
    RefereeEntity& referee = RefereeOf(animState);
    referee.Run(referee.StartBout(Fighter(arg, 0)));
}

RefereeStopState::RefereeStopState(AnimaionState& animState, const Args& arg)
    : StateBase(RefereeRequest::Stop, animState) {
    RefereeEntity& referee = RefereeOf(animState);
    referee.Run(referee.StopBout(Fighter(arg, 0)));
}

void RefereeStopState::SetState(int, const Args&) {
    // Whatever is asked, he only becomes idle. A Victory request arriving here is used up by that
    // and has to be sent again to take effect.
    animStick->Enter<RefereeIdle>();
}

RefereeCountBackWords::RefereeCountBackWords(AnimaionState& animState, const Args& arg)
    : StateBase(RefereeRequest::CountBack, animState) {
    RefereeEntity& referee = RefereeOf(animState);
    referee.Run(referee.CountOver(Fighter(arg, 0)));
}

void RefereeCountBackWords::SetState(int currState, const Args& arg) {
    // The count passes straight to the declaration, without an idle step between. Stop cannot be
    // entered so directly: StopDuringCount first leaves this state and ends the count, then
    // repeats the request with the same arguments.
    if (currState == RefereeRequest::Victory) animStick->Enter<RefereeGainVictory>(arg);
    if (currState == RefereeRequest::Idle) animStick->Enter<RefereeIdle>();
    if (currState == RefereeRequest::Stop)
        UpdateManager::Instance().StartCortinue(RefereeOf(*animStick).StopDuringCount(arg));
}

RefereeGainVictory::RefereeGainVictory(AnimaionState& animState, const Args& arg)
    : StateBase(RefereeRequest::Victory, animState) {
    RefereeEntity& referee = RefereeOf(animState);
    // The order matters: index 0 is raised as the winner, while 1 and 2 are the two figures that
    // fade, whichever of them won.
    referee.Run(referee.DeclareWinner(Fighter(arg, 0), Fighter(arg, 1), Fighter(arg, 2)));
}

void RefereeGainVictory::SetState(int currState, const Args&) {
    if (currState == RefereeRequest::Idle) animStick->Enter<RefereeIdle>();
}

}  // namespace ringside
