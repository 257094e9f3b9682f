#pragma once

#include "energy/elevator/EnergyDevice.h"
#include "fight/MatchItemRender.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/procedure/ProcedureManager.h"

#include <optional>

namespace ringside::GameFramework::Procedure {

/// The last phase: it builds the club behind the loading effect and lets play begin.
class ProcedureGameMain final : public ProcedureBase, public Listener {
public:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnDestroy(ProcedureOwner& procedureOwner) override;

private:
    /// While the loading effect covers the screen.
    void StartGameLogic();
    /// When it has uncovered it.
    void LoadingOver();
    /// Shows a toast when the saves stopped reaching the disk.
    void TellFailedSaves();
    void InstanceMatchItemRender();
    void InstanceEnergyDevice();
    /// Takes the record of the world that is now shown.
    void RefreshMatchItemRender(const Args& arg);
    /// A scene load, such as the boss fight's, replaces the club: the bout ends unpaid and the tower is saved.
    void LeaveClub(const std::string& sceneName);
    /// The club's scene is loaded again: it is built as at the start, once the scene's own forms are open.
    void ReturnToClub(const std::string& sceneName);
    void RebuildClub();

    Handle<MatchItemRender> matchItemRender;
    Handle<EnergyDevice> energyDevice;
    bool m_clubShown = false;
    RoutineHandle m_rebuild;
    double m_playSeconds = 0;
    std::optional<double> m_savesToldAt;
};

}  // namespace ringside::GameFramework::Procedure
