#pragma once

#include "fight/characters/AnimaionState.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

class MyBoxerEntity;
class RefereeEntity;

/// The ring girl. She carries her card across the ring and back, and then lets the referee start the bout.
class BoxingBabyEntity final : public Script, public Listener {
public:
    /// Before her first frame. She visits the first two road points; `referee` may be null.
    void SetRoadPoint(std::vector<Handle<Node>> roadPoint, MyBoxerEntity& myBoxer, Handle<RefereeEntity> referee,
                      Vector3 oriPos);
    void BoxingBabyComeOnTheStage();

private:
    class BoxingBabyIdle;
    class BoxingBabyWalk;

    void Start() override;
    void Walk();
    void Leave();

    std::vector<Handle<Node>> roadPointArray;
    Handle<RefereeEntity> refereeEntity;
    Handle<MyBoxerEntity> myBoxerEntity;
    Owned<AnimaionState> animState;
    Vector3 orignalPos{0};
};

}  // namespace ringside
