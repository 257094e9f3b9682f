#pragma once

#include "data/save/FacilityRecords.h"
#include "energy/Facility.h"
#include "energy/effects/ModleStreamerEffect.h"
#include "energy/taps/TapHint.h"
#include "engine/physics/Collider.h"

namespace ringside {

class Room;
inline namespace GameFramework {
inline namespace UI {
class WidgetBehaviour;
}
}  // namespace GameFramework

/// The elevator: it rides down the tower, empties the rooms' tanks and unloads into the lab's stock. A tap starts one
/// trip; with an employee one follows another. Each world gets a new one, so a load on its way is lost in a switch.
class EnergyDevice final : public Script, public Listener, public PressReceiver {
public:
    /// Where it rests and unloads, beside the lab.
    static constexpr Vector3 kHome{44.9f, -0.58f, 3.88f};

    /// Item 0 is the current world's PipeItemData. It also shows that world's tower.
    void RefreshData(const Args& arg);
    void AddEmployee(int EmployeeId);
    void DestroyEmploy() { employeeInterface.Vacate(); }
    void SetAutoProduction(bool start);
    /// Sets out for the next room, or for home after the last.
    void Run();

    const BigInteger& CurrentLoad() const { return saveE; }
    const BigInteger& Capacity() const { return total; }
    const BigInteger& GainSpeed() const { return gainSpeed; }
    float MoveSpeed() const { return moveSpeed; }
    bool IsUnderWay() const { return isrun; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void Subscribe();
    void FindParts();
    void ShowIfOpen();
    void RefreshNumbers();
    void RefreshSpeeds();
    void RefreshGauge();
    void RefreshSweep();

    // The trip, in ElevatorTrip.cpp.
    void CreateRides();
    void StartTrip();
    void OnBuildRoom();
    void Ride(const Tween& ride, Vector3 target);
    void RideHome();
    void Retarget();
    void ShowArrows(bool toRooms, bool toHome);
    void ShowSuction(bool on);
    void Begin(Routine routine) const;
    void ArriveAtRoom(Handle<Room> room);
    void ArriveHome();
    Routine StartRun(BigInteger gainWhole);
    Routine StartInputEnergy();

    // Employee and buffs, in ElevatorStaff.cpp.
    void OnAddEmployee(const Args& args);
    void OnRemoveEmployee(const Args& args);
    void OnEmployeeUseSkill(const Args& args);
    void OnRequestEmployeeBag(const Args& args) const;
    void OnActiveBuff(const Args& args);
    void OnUnActiveBuff(const Args& args);
    void SetBuffed(bool on, bool isWorldWide);

    std::shared_ptr<PipeItemData> data;
    BigInteger saveE;
    BigInteger total;
    BigInteger gainSpeed;
    float moveSpeed = 0;
    int buffSpeed = 1;
    StaffPost employeeInterface;

    Handle<WidgetBehaviour> energyValue;
    /// `up` shows on the way to a room and `down` on the way home.
    Handle<Node> down, up;
    Handle<Node> water;
    Handle<ParticleSystem> xishou;
    Handle<ModleStreamerEffect> modleEffect;
    Owned<TapHint> m_hint;

    /// It has set out for a room at least once.
    bool isInit = false;
    bool click = false;
    bool isrun = false;
    bool isAutoProduction = false;
    bool isInputEnergy = false;
    /// The rides home and to a room.
    Tween runTween, runTween2;
    Vector3 tweenEndValue = kHome;
};

}  // namespace ringside
