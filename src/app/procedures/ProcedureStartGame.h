#pragma once

#include "framework/bus/MsgDispatcher.h"
#include "framework/procedure/ProcedureManager.h"

namespace ringside::GameFramework::Procedure {

/// The second phase: it counts the visit, waits for the logo to end and loads the game scene.
class ProcedureStartGame final : public ProcedureBase, public Listener {
public:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    void OnLogoOver();
    void OnSceneLoaded();
};

}  // namespace ringside::GameFramework::Procedure
