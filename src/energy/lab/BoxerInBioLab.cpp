/*
 * Moves the boxer through his round in the lab with one tween and a few flags. WalkIfDue starts
 * the walk in, arrival asks the lab for a charge, and the lab's message comes back to
 * OnChargeOver. With a charge he walks to the entrance and LeaveForRing destroys his node; without
 * one the weak clip's event calls SetWeakMove, and ArriveBackWeak resets the flags for the next
 * round. RefreshData must have made the tween before a leg can start.
 */
#include "energy/lab/BoxerInBioLab.h"

#include "economy/GameManager.h"
#include "energy/taps/ClickForBuff.h"
#include "engine/tween/Tweens.h"
#include "framework/resource/ResPathDefine.h"
#include "tutorial/GuideSystem.h"
#include "ui/framework/UITools.h"

#include <algorithm>

namespace ringside {
namespace {

using namespace LogicEvent;
using LabRecord = std::shared_ptr<BioLabItemData>;

// The distance between kEntrance and kChargingSpot: 3.17 along x and 1.93 along z, the root of
// 13.7738. It has to follow when either point moves.
constexpr float kLegLength = 3.711307f;
constexpr float kBuffFactor = 2;
constexpr float kLeavingYaw = -90;
constexpr float kBarYaw = 90;
constexpr Vector3 kHintPosition{-1.06f, 0.61f, 1.24f};
constexpr Vector3 kHintRotation{0, -120, 0};
/// The boxer walks past the lab's employee: its charge rides above the count-down of the employee's skill, so that
/// the two never read as one figure.
constexpr Vector3 kChargeLift{0, 0.65f, 0};

bool HasEmployee(const LabRecord& lab) {
    return lab && lab->gainEmployee != GameManager::kNoEmployee;
}

}  // namespace

void BoxerInBioLab::Awake() {
    Listen(Logic_BoxerFormBioLabToEntrance, &BoxerInBioLab::OnChargeOver);
    Listen(Logic_RefreshBioLabEmployee, &BoxerInBioLab::OnRefreshEmployee);
    Listen(Logic_TellBioHaveEnergy, [this] { m_hint->Suggest(!isrun); });
    Listen(Logic_ActiveBuff, [this](const Args& args) {
        if (StartsSpeedUp(args, BuffUtil::kLabBoxer)) SetBuffed(true, IsShownWorldBuff(args.Get<int>(0)));
    });
    Listen(Logic_UnActiveBuff, [this](const Args& args) {
        if (EndsSpeedUp(args, BuffUtil::kLabBoxer)) SetBuffed(false, IsShownWorldBuff(args.Get<int>(0)));
    });

    m_hint = Make<TapHint>(ELoopGuide::Boxer, GetNode(), kHintPosition, kHintRotation);
    animator = GetNode().GetOrAddComponent<Animator>();
    modelEffect = GetNode().GetComponentInChildren<ModleStreamerEffect>();
    // The lab answers with Logic_TellBioHaveEnergy if the stock is not empty, and the listener
    // above uses m_hint, so the hint must exist by now.
    MsgDispatcher::SendMessage(Logic_HaveEnergyBio);
    GetNode().AddComponent<ClickBioBoxer>();
}

void BoxerInBioLab::RefreshData(LabRecord _data) {
    data = std::move(_data);
    gainEmployee = HasEmployee(data);
    RefreshSweep();
    if (!boxerUI) {
        boxerUI = UITools::CreateUIWidget(&GetNode(), ResPathDefine::WidgetPath::BoxerUI);
        if (boxerUI) boxerUI->GetNode().SetLocalPosition(kChargeLift);
    }
    Turn(false);
    if (boxerUI) {
        const std::string bar = Channel(Logic_RefreshBoxerHeadEnergy, boxerUI->GetNode().GetInstanceID());
        MsgDispatcher::SendMessage(bar, {BigInteger{0}, BigInteger{1}});
    }
    tweener = Tweens::LocalMove(GetNode(), tar, WalkingSpeed());
    tweener.SetSpeedBased().SetEase(Ease::Linear).SetAutoKill(false).Pause();
}

void BoxerInBioLab::Start() {
    // OnRefreshEmployee can send him off before Start, and a second WalkIfDue would restart the
    // walk.
    if (!isrun) WalkIfDue();
    if (IsWorldBuffActive()) SetBuffed(true, true);
}

void BoxerInBioLab::OnDestroy() {
    StopListening();
    m_hint.Reset();
}

void BoxerInBioLab::OnMouseDown() {
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickBoxer);
    if (isrun) return;
    m_hint->RemoveArrow();
    GuideProcess::Instance().UseLoopGuide(ELoopGuide::Boxer);
    isClick = true;
    WalkIfDue();
}

void BoxerInBioLab::OnClipEvent(std::string_view name, int) {
    if (name == "SetWeakMove") SetWeakMove();
}

void BoxerInBioLab::OnRefreshEmployee(const Args& args) {
    gainEmployee = HasEmployee(args.Get<LabRecord>(0));
    RefreshSweep();
    if (!isrun) WalkIfDue();
}

void BoxerInBioLab::SetBuffed(bool on, bool isWorldWide) {
    if (isWorldWide && modelEffect) modelEffect->ShowHighLightEffect(on);
    // Until RefreshData there is neither a tween nor a record for WalkingSpeed; Start takes up an
    // active world buff afterwards.
    if (!tweener) return;
    inSpeedBuff = on;
    if (tweener.IsPlaying()) tweener.ChangeEndValueFromHere(tar, WalkingSpeed());
    animator->SetFloat("speed", on ? kBuffFactor : 1);
}

// The record's time is that of both legs.
float BoxerInBioLab::WalkingSpeed() const {
    // A returnTime of 4 leaves 2 for a leg, so 3.711 / 2 gives about 1.86, and 3.71 with the buff.
    return kLegLength * (inSpeedBuff ? kBuffFactor : 1) / (static_cast<float>(data->returnTime) / 2);
}

// Checking isrun is left to the callers; without that a tap could restart the walk in the middle
// of a charge.
void BoxerInBioLab::WalkIfDue() {
    if (!gainEmployee && !isClick) return;
    StartRoutine(SetPoseNextFrame(Pose::Walk));
    WalkIn();
    isClick = true;
    RefreshSweep();
}

void BoxerInBioLab::WalkIn() {
    isrun = true;
    Turn(false);
    Walk({this, &BoxerInBioLab::ArriveAtChargingSpot});
}

void BoxerInBioLab::Walk(Action onArrival) {
    // The one tween serves both legs, so target, speed and arrival call are set anew before each
    // start.
    tweener.ChangeEndValueFromHere(tar, WalkingSpeed()).OnComplete(std::move(onArrival)).Restart();
}

void BoxerInBioLab::ArriveAtChargingSpot() {
    SetPose(Pose::Charging);
    MsgDispatcher::SendMessage(Logic_BoxerGoToBioLabGainEnergy);
}

void BoxerInBioLab::OnChargeOver(const Args& args) {
    const BigInteger charge = std::max<BigInteger>(args.Get<BigInteger>(0), 0);
    const auto record = args.Get<LabRecord>(1);
    // Both outcomes need it: with a charge Walk uses it at once, without one SetWeakMove does
    // after the shrug.
    tar = kEntrance;
    gainEmployee = HasEmployee(record);
    RefreshSweep();
    Turn(true);

    if (charge > 0) {
        StartRoutine(SetPoseNextFrame(Pose::Charged));
        Walk({this, [this, charge, record] { LeaveForRing(charge, record); }});
    } else {
        MsgDispatcher::SendMessage(Logic_HaveEnergyBio);
        SetPose(Pose::Weak);
    }
    if (boxerUI) boxerUI->RefreshData({charge, args.Get<BigInteger>(2)});
}

void BoxerInBioLab::LeaveForRing(BigInteger charge, LabRecord record) {
    GuideSystem::Instance().SendStarEvnet(GuideConst::StarEvent::FistXN);
    MsgDispatcher::SendMessage(Logic_BoxerFormBioLabToMatch, {charge, record});
    // Last, since this object goes with the node. It also empties the lab's myBoxer handle, and
    // only then will BoxerGoToBioLab make the next boxer.
    DestroyImmediate(GetNode());
}

void BoxerInBioLab::SetWeakMove() {
    SetPose(Pose::Walk);
    Walk({this, &BoxerInBioLab::ArriveBackWeak});
}

void BoxerInBioLab::ArriveBackWeak() {
    isrun = false;
    isClick = false;
    tar = kChargingSpot;
    RefreshSweep();
    // He goes straight in again, and while the stock stays empty the round repeats. WalkIn sets no
    // pose, as he is still in Walk from SetWeakMove.
    if (gainEmployee || inSpeedBuff) {
        WalkIn();
    } else {
        MsgDispatcher::SendMessage(Logic_HaveEnergyBio);
        SetPose(Pose::Idle);
        Turn(false);
    }
}

// The walkway runs at an angle to both turns, which the clips make up for: "leaving" picks the right ones.
void BoxerInBioLab::Turn(bool isLeaving) {
    const float yaw = isLeaving ? kLeavingYaw : 0;
    GetNode().SetLocalEulerAngles({0, yaw, 0});
    // The bar hangs on the boxer, so its own yaw undoes his: 90 with his 0, and 180 with his -90,
    // both come to 90 against the lab, and the bar keeps its facing.
    if (boxerUI) boxerUI->GetNode().SetLocalEulerAngles({0, kBarYaw - yaw, 0});
    animator->SetBool("leaving", isLeaving);
}

void BoxerInBioLab::SetPose(Pose pose) {
    animator->SetInteger("myBoxer", static_cast<int>(pose));
}

Routine BoxerInBioLab::SetPoseNextFrame(Pose pose) {
    co_await NextFrame{};
    SetPose(pose);
}

void BoxerInBioLab::RefreshSweep() {
    if (modelEffect) modelEffect->ShowEffect(!gainEmployee && !isClick);
}

}  // namespace ringside
