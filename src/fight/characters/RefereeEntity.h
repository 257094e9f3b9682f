#pragma once

#include "engine/animation/ClipPlayer.h"
#include "fight/characters/AnimaionState.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

class PlayerEntity;

/// The referee starts the bout, counts over the fallen fighter, and releases the purse as he raises the winner's
/// hand. He stays from bout to bout. His states (RefereeStates.h) decide which of the sequences here may begin.
class RefereeEntity final : public Script, public Listener, public ClipEventReceiver {
public:
    /// Where he waits for a bout to start.
    void SetTatPoint(Node& point) { targetPos = point; }
    /// The fighters are gone. Whatever he was still doing for them would keep him from starting the next bout.
    void AbandonBout();

private:
    friend class RefereeWalkState;
    friend class RefereeStartState;
    friend class RefereeStopState;
    friend class RefereeCountBackWords;
    friend class RefereeGainVictory;

    void Start() override;
    void OnClipEvent(std::string_view name, int value) override;
    void Run(Routine sequence);

    void WalkIn();
    Routine StartBout(Handle<PlayerEntity> myBoxer);
    Routine CountOver(Handle<PlayerEntity> fallen);
    Routine DeclareWinner(Handle<PlayerEntity> winner, Handle<PlayerEntity> enemy, Handle<PlayerEntity> myBoxer);
    Routine StopBout(Handle<PlayerEntity> enemy);
    Routine StopDuringCount(Args arg);

    Routine Approach(Vector3 point, float distance, float speed);
    Tween Glide(Vector3 localPoint, float seconds);
    void FaceCrowd();
    void BecomeIdle();

    Owned<AnimaionState> animState;
    Handle<Node> targetPos;
    Vector3 oriPos{0};
    RoutineHandle m_sequence;
};

}  // namespace ringside
