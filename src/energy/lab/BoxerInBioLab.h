#pragma once

#include "data/save/FacilityRecords.h"
#include "energy/effects/ModleStreamerEffect.h"
#include "energy/taps/TapHint.h"
#include "engine/animation/Animator.h"
#include "engine/core/BigInteger.h"
#include "engine/physics/Collider.h"
#include "ui/framework/Behaviours.h"

namespace ringside {

/// The boxer in the lab. On a tap, or by himself when the lab has an employee, he walks to the charging spot, and from
/// there out to the ring. If there was no energy for him he shrugs, walks back and stays.
class BoxerInBioLab final : public Script, public Listener, public PressReceiver, public ClipEventReceiver {
public:
    // Both are local to the lab.
    static constexpr Vector3 kEntrance{-3.93f, 1.05f, -1.06f};
    static constexpr Vector3 kChargingSpot{-0.76f, 1.05f, 0.87f};

    void RefreshData(std::shared_ptr<BioLabItemData> _data);
    /// The weak clip calls it when the shrug is over.
    void SetWeakMove();

private:
    /// The values of the controller's "myBoxer".
    enum class Pose { Idle = 0, Walk = 1, Charging = 25, Charged = 26, Weak = 27 };

    void Awake() override;
    void Start() override;
    void OnEnable() override { RefreshSweep(); }
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnClipEvent(std::string_view name, int value) override;

    void OnRefreshEmployee(const Args& args);
    void OnChargeOver(const Args& args);
    void SetBuffed(bool on, bool isWorldWide);
    float WalkingSpeed() const;

    void WalkIfDue();
    void WalkIn();
    void Walk(Action onArrival);
    void ArriveAtChargingSpot();
    void LeaveForRing(BigInteger charge, std::shared_ptr<BioLabItemData> record);
    void ArriveBackWeak();

    void Turn(bool isLeaving);
    void SetPose(Pose pose);
    Routine SetPoseNextFrame(Pose pose);
    void RefreshSweep();

    std::shared_ptr<BioLabItemData> data;
    Handle<Animator> animator;
    Handle<WidgetBehaviour> boxerUI;
    Handle<ModleStreamerEffect> modelEffect;
    Owned<TapHint> m_hint;
    Tween tweener;
    Vector3 tar = kChargingSpot;
    /// He has been tapped or sent off in this round.
    bool isClick = false;
    /// He is walking, charging or weak, and a tap starts nothing.
    bool isrun = false;
    bool gainEmployee = false;
    bool inSpeedBuff = false;
};

}  // namespace ringside
