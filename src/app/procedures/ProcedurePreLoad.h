#pragma once

#include "framework/bus/MsgDispatcher.h"
#include "framework/procedure/ProcedureManager.h"

namespace ringside::GameFramework::Procedure {

/// The first phase: it loads the tables and the saved game and starts every service, all within its entry.
class ProcedurePreLoad final : public ProcedureBase, public Listener {
public:
    void OnEnter(ProcedureOwner& procedureOwner) override;

    /// Another way to end the phase, which the entry does not take: after preloading the development views.
    void OnPreLoadStart();

private:
    void OnPreLoadEnd(const Args& args);
    void Finish();
};

}  // namespace ringside::GameFramework::Procedure
