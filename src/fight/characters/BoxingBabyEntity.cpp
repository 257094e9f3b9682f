/*
 * Takes the ring girl through her round. Start fades her in and sends her off at once. Entering
 * the walking state calls Walk, whose tween ends in Leave, and Leave puts her back to standing,
 * notifies the referee if there is one and fades her out. SetRoadPoint has to come before Start,
 * which already uses the points and the starting place.
 */
#include "fight/characters/BoxingBabyEntity.h"

#include "engine/tween/Tweens.h"
#include "fight/characters/MyBoxerEntity.h"
#include "fight/characters/RefereeEntity.h"
#include "framework/bus/GlobalEventType.h"

namespace ringside {
namespace {

constexpr int kStand = 0;
constexpr int kWalk = 1;
constexpr float kLegSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

/// She stands, and may be asked to walk.
class BoxingBabyEntity::BoxingBabyIdle final : public IdleState {
public:
    using IdleState::IdleState;
    void SetState(int currState, const Args&) override {
        if (currState == kWalk) animStick->Enter<BoxingBabyWalk>();
    }
};

/// She is on her way across the ring.
class BoxingBabyEntity::BoxingBabyWalk final : public StateBase {
public:
    explicit BoxingBabyWalk(AnimaionState& context) : StateBase(kWalk, context) {
        context.Write(kWalk);
        // The state's entry starts the tween. As this state ignores a request to walk, asking
        // again on the way does not start a second one.
        context.GetNode().GetComponent<BoxingBabyEntity>()->Walk();
    }
    void SetState(int currState, const Args&) override {
        if (currState == kStand) animStick->Enter<BoxingBabyIdle>();
    }
};

void BoxingBabyEntity::SetRoadPoint(std::vector<Handle<Node>> roadPoint, MyBoxerEntity& myBoxer,
                                    Handle<RefereeEntity> referee, Vector3 oriPos) {
    roadPointArray = std::move(roadPoint);
    myBoxerEntity = myBoxer;
    refereeEntity = std::move(referee);
    orignalPos = oriPos;
}

void BoxingBabyEntity::Start() {
    animState = Make<AnimaionState>("Boxingbaby", *GetNode().GetComponent<Animator>());
    animState->Enter<BoxingBabyIdle>();
    FadeFigure(GetNode(), 0, 1, kFadeSeconds);
    Listen(Channel(LogicEvent::Logic_BoxingBabyComeOnTheStage, GetInstanceID()),
           &BoxingBabyEntity::BoxingBabyComeOnTheStage);
    BoxingBabyComeOnTheStage();
}

void BoxingBabyEntity::BoxingBabyComeOnTheStage() {
    // Leave switches the node off, so a later call has to wake it before she can walk again.
    GetNode().SetActive(true);
    GetNode().SetLocalPosition(orignalPos);
    animState->SetState(kWalk);
}

void BoxingBabyEntity::Walk() {
    const auto legTo = [this](int point) {
        // Both targets are read when the sequence is built, so moving a marker during the walk has
        // no effect. With two legs of a second each she is back after two seconds.
        return Tweens::Move(GetNode(), roadPointArray.at(point)->Position(), kLegSeconds).SetEase(Ease::Linear);
    };
    Tweens::Sequence(*this).Append(legTo(0)).Append(legTo(1)).OnComplete({this, &BoxingBabyEntity::Leave});
}

void BoxingBabyEntity::Leave() {
    // Comes first, since only the standing state accepts the next request to walk.
    animState->Enter<BoxingBabyIdle>();
    if (refereeEntity) {
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_StartChooseBoxerFight, refereeEntity->GetInstanceID()),
                                   {myBoxerEntity});
    }
    FadeFigure(GetNode(), 1, 0, kFadeSeconds).OnComplete({this, [this] { GetNode().SetActive(false); }});
}

}  // namespace ringside
