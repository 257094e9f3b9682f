/*
 * Moves the referee through his sequences, with m_sequence holding the one that Run started last.
 * Requests arrive on channels carrying his own id and go to animState, whose current state either
 * drops them or enters a new state that starts the matching sequence here. A sequence writes
 * poses, moves the node by Approach or Glide, and sends the bout its messages. BecomeIdle makes
 * him open to all requests again. SetTatPoint must be called before Start, which sends him walking
 * to that point at once.
 */
#include "fight/characters/RefereeEntity.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "fight/characters/PlayerEntity.h"
#include "fight/characters/RefereeStates.h"
#include "framework/bus/GlobalEventType.h"
#include "framework/update/UpdateManager.h"

namespace ringside {
namespace {

/// The values of his animator's integer.
enum Pose : int { kStand, kWalk, kSignal, kStopSignal, kCount, kRaiseHand, kWalkToWinner, kRunToFallen };

constexpr float kWalkInSeconds = 1;
constexpr float kSignalSeconds = 0.3f;
constexpr float kStepBackSeconds = 2;
constexpr float kRunSpeed = 3;
constexpr float kCountingDistance = 3;
constexpr float kWalkSpeed = 1.5f;
constexpr float kWinnerDistance = 1.5f;
constexpr float kStopPointDistance = 0.1f;
constexpr float kFadeSeconds = 1.4f;
constexpr float kRaisedHandSeconds = 1.5f;
constexpr float kReturnSeconds = 0.5f;
constexpr Vector3 kFacingCrowd{0, -45, 0};

}  // namespace

void RefereeEntity::Start() {
    // Read before the walk begins, since StartBout later sends him back to this spot.
    oriPos = GetNode().LocalPosition();
    animState = Make<AnimaionState>("Referee", *GetNode().GetComponent<Animator>());
    // The idle state must be in place before the Walk request below, because it is the state that
    // turns that request into a walk.
    BecomeIdle();

    const auto requestOn = [this](std::string_view base, int request) {
        Listen(Channel(base, GetInstanceID()), [this, request](const Args& arg) { animState->SetState(request, arg); });
    };
    requestOn(LogicEvent::Logic_StartChooseBoxerFight, RefereeRequest::Start);
    requestOn(LogicEvent::Logic_CountBackWords, RefereeRequest::CountBack);
    requestOn(LogicEvent::Logic_RefereeGainVictoryStop, RefereeRequest::Victory);
    requestOn(LogicEvent::Logic_RefereeStop, RefereeRequest::Stop);
    animState->SetState(RefereeRequest::Walk);
}

void RefereeEntity::OnClipEvent(std::string_view name, int) {
    // This is a request like the others: the walking and starting states ignore it, so a clip's
    // end cannot cut them short.
    if (name == "AnimEvent") animState->SetState(RefereeRequest::Idle);
}

void RefereeEntity::AbandonBout() {
    // Before Start there is no state to leave, and an idle referee can already take the next bout.
    if (!animState || animState->Current() == RefereeRequest::Idle) return;
    m_sequence.Stop();
    // Entered directly and not through SetState, because the states of a running bout would refuse
    // a Walk request.
    animState->Enter<RefereeWalkState>();
}

void RefereeEntity::Run(Routine sequence) {
    // Both kinds of movement have to end here. A coroutine left running would go on writing poses,
    // and a glide left running would pull the node against the new sequence and could make him
    // idle in the middle of it.
    m_sequence.Stop();
    Tweens::Kill(GetNode());
    m_sequence = UpdateManager::Instance().StartCortinue(std::move(sequence));
}

void RefereeEntity::WalkIn() {
    animState->Write(kWalk);
    // The point is read in world space for the look and in local space for the glide, so it and
    // the referee need parents that share one local space.
    GetNode().LookAt(targetPos->Position());
    Glide(targetPos->LocalPosition(), kWalkInSeconds).OnComplete({this, [this] {
                                                                      FaceCrowd();
                                                                      BecomeIdle();
                                                                  }});
}

Routine RefereeEntity::StartBout(Handle<PlayerEntity> myBoxer) {
    // The id is taken before the first wait, so the messages below need no living fighter.
    const int myBoxerId = myBoxer->GetInstanceID();
    animState->Write(kSignal);
    co_await Seconds{kSignalSeconds};
    animState->Write(kStand);
    co_await EndOfFrame{};

    MsgDispatcher::SendMessage(LogicEvent::Logic_MatchBoxerCanClick, {true});
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_StartChooseBoxerFight, myBoxerId), {true});
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_MatchCountBack, myBoxerId));

    animState->Write(kWalk);
    co_await EndOfFrame{};
    // Until this glide ends after 2 seconds he is still in the starting state, which drops every
    // request.
    Glide(oriPos, kStepBackSeconds).OnComplete({this, &RefereeEntity::BecomeIdle});
}

Routine RefereeEntity::CountOver(Handle<PlayerEntity> fallen) {
    // The channel and the place are taken before any wait, so the run and the report do not depend
    // on the fighter still being there.
    const std::string arrival = fallen->BoutChannel(LogicEvent::Logic_RefereeArriveAtFallBoxer);
    const Vector3 place = fallen->GetNode().Position();
    animState->Write(kRunToFallen);
    co_await NextFrame{};
    co_await Approach(place, kCountingDistance, kRunSpeed);
    animState->Write(kCount);
    co_await NextFrame{};
    MsgDispatcher::SendMessage(arrival, {fallen});
}

Routine RefereeEntity::DeclareWinner(Handle<PlayerEntity> winner, Handle<PlayerEntity> enemy,
                                     Handle<PlayerEntity> myBoxer) {
    animState->Write(kWalkToWinner);
    co_await Approach(winner->GetNode().Position(), kWinnerDistance, kWalkSpeed);
    FaceCrowd();
    co_await NextFrame{};
    co_await NextFrame{};
    // The walk and the two frames give the winner time to disappear, so his handle is tested again
    // before use.
    if (!winner) co_return;

    animState->Write(kRaiseHand);
    MsgDispatcher::SendMessage(winner->BoutChannel(LogicEvent::Logic_SetMatchMoney), {winner});
    for (const auto& fighter : {enemy, myBoxer}) FadeFigure(fighter->GetNode(), 1, 0, kFadeSeconds);
    // The fades take 1.4 seconds, so they are over 0.1 second before he turns away.
    co_await Seconds{kRaisedHandSeconds};

    GetNode().LookAt(targetPos->Position());
    animState->Write(kStand);
    co_await NextFrame{};
    animState->Write(kWalk);
    // Arriving changes only the pose, not the state: if he is still in the victory state, an Idle
    // request or AbandonBout has to release him.
    Glide(targetPos->LocalPosition(), kReturnSeconds).OnComplete({this, [this] {
                                                                      FaceCrowd();
                                                                      animState->Write(kStand);
                                                                  }});
}

Routine RefereeEntity::StopBout(Handle<PlayerEntity> enemy) {
    const std::string stopOrder = enemy->BoutChannel(LogicEvent::Logic_RefereeBoxerStop);
    animState->Write(kWalk);
    co_await NextFrame{};
    co_await Approach(targetPos->Position(), kStopPointDistance, kRunSpeed);
    FaceCrowd();
    co_await NextFrame{};
    animState->Write(kStand);
    co_await Seconds{kSignalSeconds};
    animState->Write(kStopSignal);
    co_await NextFrame{};
    // He is idle a frame before the stop order goes out, so a request made in answer to it is not
    // refused.
    BecomeIdle();
    co_await NextFrame{};
    MsgDispatcher::SendMessage(stopOrder);
}

Routine RefereeEntity::StopDuringCount(Args arg) {
    // Only the idle state turns Stop into StopBout; in the counting state the request at the end
    // would start this routine over again. The routine runs outside m_sequence, so stopping the
    // count does not stop it as well.
    BecomeIdle();
    co_await NextFrame{};
    m_sequence.Stop();
    animState->SetState(RefereeRequest::Stop, arg);
}

/// Walks straight towards a point of the world until he is that near.
Routine RefereeEntity::Approach(Vector3 point, float distance, float speed) {
    Node& node = GetNode();
    node.LookAt(point);
    // When he is near enough already, he only turns and no frame passes. Otherwise, from 5 units
    // away at speed 3 with a limit of 3, he covers 2 units in about 0.67 second, and a 0.02-second
    // frame moves him 0.06.
    while (glm::distance(node.Position(), point) > distance) {
        co_await NextFrame{};
        node.SetPosition(MoveTowards(node.Position(), point, speed * Time::DeltaTime()));
    }
}

Tween RefereeEntity::Glide(Vector3 localPoint, float seconds) {
    Tweens::Kill(GetNode());
    return Tweens::LocalMove(GetNode(), localPoint, seconds).SetEase(Ease::Linear);
}

void RefereeEntity::FaceCrowd() {
    GetNode().SetLocalEulerAngles(kFacingCrowd);
}

void RefereeEntity::BecomeIdle() {
    animState->Enter<RefereeIdle>();
}

}  // namespace ringside
