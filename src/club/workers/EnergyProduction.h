#pragma once

#include "club/workers/EnergyProductionViewBase.h"
#include "framework/fsm/FsmBase.h"

namespace ringside {

class EnergyStorage;

/// A worker. It goes from ready to work to rest and back, and each cycle's energy goes into its room's tank.
class EnergyProduction final : public Object, public Listener {
public:
    explicit EnergyProduction(EnergyProductionData data) : Data(std::move(data)) {}

    void InitEnergyProduction(EnergyStorage& storage);
    void SetParent(Node& station, Vector3 position, Vector3 tipShift) {
        m_view->SetParent(station, position, tipShift);
    }
    void Destroy();

    void SetAutoProduction(bool on);
    /// Its room was tapped.
    void ClickProduction() { m_view->OnClickModel(); }
    /// A negative owner is a world.
    void UseBuff(int ownerId) { SetBuffed(true, ownerId); }

    // For its states.

    EnergyProductionViewBase& View() const { return *m_view; }
    void ChangeState(EEnergyProductionState state);
    /// Sends a finished cycle's energy on its way to the tank.
    void TransportEnergy();

    EnergyProductionData Data;
    EEnergyProductionState productionState = EEnergyProductionState::Ready;
    /// The room's start queue holds it back.
    bool NeedWaitWork = false;
    Delegate<void(EEnergyProductionState)> ChangeStateAction;

private:
    void ViewEvent() const;
    void TransportEnergyOver();
    void OnBuff(bool isActive, const Args& args);
    void SetBuffed(bool isBuffed, int ownerId);

    Owned<EnergyProductionViewBase> m_view;
    Handle<EnergyStorage> m_storage;
    Handle<FsmBase> m_fsm;
};

using IEnergyProduction = EnergyProduction;

}  // namespace ringside
