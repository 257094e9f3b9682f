#pragma once

#include "framework/fsm/FsmManager.h"

namespace ringside::GameFramework::Procedure {

class ProcedureManager;
using IProcedureManager = ProcedureManager;
using ProcedureOwner = IFsm<IProcedureManager>;

/// One phase of the game.
class ProcedureBase : public FsmState<IProcedureManager> {
public:
    void OnInit(ProcedureOwner& procedureOwner) override;
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;

protected:
    Handle<ProcedureOwner> m_ProcedureOwner;
};

/// Runs the game's phases as the states of one machine. All that asks about them throws before Initialize.
class ProcedureManager final : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::ProcedurePriority; }
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override;

    /// With one of each phase that RegisterProcedures named.
    void Initialize(Handle<IFsmManager> fsmManager);
    void Initialize(Handle<IFsmManager> fsmManager, std::vector<Owned<ProcedureBase>> procedures);

    void StartProcedure(const std::type_info& procedureType);
    template <std::derived_from<ProcedureBase> T>
    void StartProcedure() {
        StartProcedure(typeid(T));
    }

    ProcedureBase* GetProcedure(const std::type_info& procedureType) const;
    template <std::derived_from<ProcedureBase> T>
    T* GetProcedure() const {
        return static_cast<T*>(GetProcedure(typeid(T)));
    }
    bool HasProcedure(const std::type_info& procedureType) const { return GetProcedure(procedureType); }
    template <std::derived_from<ProcedureBase> T>
    bool HasProcedure() const {
        return HasProcedure(typeid(T));
    }

    ProcedureBase* CurrentProcedure() const;
    float CurrentProcedureTime() const;

private:
    ProcedureOwner& Machine() const;

    Handle<IFsmManager> m_FsmManager;
    Handle<ProcedureOwner> m_ProcedureFsm;
};

void AddProcedureType(Owned<ProcedureBase> (*make)());

/// Names the game's phases, in the order in which they are created.
template <class... T>
void RegisterProcedures() {
    (AddProcedureType([]() -> Owned<ProcedureBase> { return Make<T>(); }), ...);
}

}  // namespace ringside::GameFramework::Procedure
