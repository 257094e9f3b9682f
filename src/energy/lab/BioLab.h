#pragma once

#include "data/save/FacilityRecords.h"
#include "energy/Facility.h"
#include "engine/scene/Script.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside::GameFramework::UI {

/// The storey where the stock of energy becomes a boxer's power. It takes in what the elevator unloads, makes each new
/// boxer and charges him. One lab serves all worlds: a switch binds it to another record.
class BioLab final : public Script, public Listener {
public:
    /// Item 0 is the current world's BioLabItemData.
    void RefreshData(const Args& arg);

    const BigInteger& Capacity() const { return gaveEWhole; }
    const BigInteger& ChargeSpeed() const { return gaveSpeed; }
    /// Null while he is in the ring.
    Node* CurrentBoxer() const { return myBoxer.Get(); }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { StopListening(); }
    void Subscribe();
    void FindAnchors();
    void BindCurrentWorld();
    void SwitchWorld();
    void OnRefreshMatchId();
    void RefreshBioLab();
    void RefreshNumbers();
    void RefreshSpeed(bool isBuffed);
    Routine GaveEnergy();

    // The boxer, in LabBoxers.cpp.
    void BoxerGoToBioLab();
    Routine CreateBoxerUnseen();
    void ShowBoxerIfOpen();

    // The employee and the hire buttons, in LabStaff.cpp.
    void BindHireButtons();
    void ShowLabHireButton(bool isAllowed) const;
    void ShowPipeHireButton(bool isAllowed) const;
    void ShowLabHireButtonIfOpen() const;
    void ShowPipeHireButtonIfOpen() const;
    void AddEmployeeById(int employeeId);
    void OnAddEmployee(const Args& args);
    void OnRemoveEmployee(const Args& args);
    void OnEmployeeUseSkill(const Args& args);
    void OnRequestEmployeeBag(const Args& args) const;
    void OnRefreshEmployee(const Args& args);
    bool HasEmployee() const;

    std::shared_ptr<BioLabItemData> data;
    BigInteger gaveEWhole;
    BigInteger gaveSpeed;
    Handle<Node> myBoxer;
    StaffPost employeeInterface;
    Handle<ParticleSystem> xuqi;
    Handle<Node> pipeEmployBtn, biolabEmployBtn;
    /// What the screen overlay follows.
    Handle<Node> rightPoint, leftDownPoint, leftPoint, upPoint, leftEmployeePoint, rightEmployeePoint, UpDateEnergyUI;
};

}  // namespace ringside::GameFramework::UI
