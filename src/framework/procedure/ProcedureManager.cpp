/*
 * Collects makers for the game's phases, builds one state from each and runs them in a machine
 * made by the FSM manager. Phases must be registered before the one-argument Initialize, which
 * reads the list at that moment. Starting and querying go through Machine(), which throws until
 * the machine exists and again after Shutdown.
 */
#include "framework/procedure/ProcedureManager.h"

#include "engine/core/Runtime.h"
#include "framework/GameFrameworkException.h"
#include "framework/log/Log.h"

namespace ringside::GameFramework::Procedure {
namespace {

struct ProcedureTypes {
    std::vector<Owned<ProcedureBase> (*)()> makers;
};

}  // namespace

void AddProcedureType(Owned<ProcedureBase> (*make)()) {
    Shared<ProcedureTypes>().makers.push_back(make);
}

void ProcedureBase::OnInit(ProcedureOwner& procedureOwner) {
    m_ProcedureOwner = procedureOwner;
}

void ProcedureBase::OnEnter(ProcedureOwner&) {
    // typeid(*this) yields the derived phase's type, so this one body logs the right name for
    // each. An override that does not call it loses the line.
    Util::LogForMat("Enter '{0}' procedure.", FullTypeName(typeid(*this)));
}

void ProcedureBase::OnLeave(ProcedureOwner&, bool) {
    Util::LogForMat("Leave '{0}' procedure.", FullTypeName(typeid(*this)));
}

void ProcedureManager::Shutdown() {
    // Either handle may be empty here, for instance when Initialize was never called.
    if (m_FsmManager && m_ProcedureFsm) m_FsmManager->DestroyFsm(m_ProcedureFsm);
    m_FsmManager = nullptr;
    m_ProcedureFsm = nullptr;
}

void ProcedureManager::Initialize(Handle<IFsmManager> fsmManager) {
    std::vector<Owned<ProcedureBase>> procedures;
    for (const auto make : Shared<ProcedureTypes>().makers) procedures.push_back(make());
    Initialize(std::move(fsmManager), std::move(procedures));
}

void ProcedureManager::Initialize(Handle<IFsmManager> fsmManager, std::vector<Owned<ProcedureBase>> procedures) {
    if (!fsmManager) ThrowMisuse("FSM manager is invalid.");
    m_FsmManager = std::move(fsmManager);
    std::vector<Owned<FsmState<IProcedureManager>>> states;
    // Moved one by one, because a vector of owned procedures does not convert to a vector of owned
    // states, though each element does.
    for (Owned<ProcedureBase>& procedure : procedures) states.emplace_back(std::move(procedure));
    m_ProcedureFsm = m_FsmManager->CreateFsm<IProcedureManager>("", this, std::move(states));
}

void ProcedureManager::StartProcedure(const std::type_info& procedureType) {
    Machine().Start(procedureType);
}

ProcedureBase* ProcedureManager::GetProcedure(const std::type_info& procedureType) const {
    // The downcast holds because Initialize puts only ProcedureBase objects into the machine. A
    // null stays null, which HasProcedure relies on.
    return static_cast<ProcedureBase*>(Machine().GetState(procedureType));
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    return static_cast<ProcedureBase*>(Machine().CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const {
    return Machine().CurrentStateTime();
}

ProcedureOwner& ProcedureManager::Machine() const {
    if (!m_ProcedureFsm) ThrowMisuse("You must initialize procedure first.");
    return *m_ProcedureFsm;
}

}  // namespace ringside::GameFramework::Procedure
