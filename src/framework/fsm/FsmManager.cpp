/*
 * Drives the machines each frame and looks them up through a map whose keys borrow their names
 * from the machines, so an entry must go before its machine does.
 */
#include "framework/fsm/FsmManager.h"

#include "framework/GameFrameworkException.h"

namespace ringside::GameFramework {

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    // A copy is walked, as states may create or destroy machines meanwhile; new ones wait for the
    // next frame.
    for (const Handle<FsmBase>& fsm : GetAllFsms()) {
        if (fsm && !fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
    }
}

void FsmManager::Shutdown() {
    for (const Handle<FsmBase>& fsm : GetAllFsms()) {
        if (fsm) fsm->Shutdown();
    }
    m_byName.clear();
    m_Fsms.clear();
}

FsmBase* FsmManager::GetFsm(const std::type_info& ownerType, std::string_view name) const {
    const auto found = m_byName.find(Key{ownerType, name});
    return found == m_byName.end() ? nullptr : found->second;
}

bool FsmManager::DestroyFsm(const std::type_info& ownerType, std::string_view name) {
    FsmBase* fsm = GetFsm(ownerType, name);
    if (!fsm) return false;
    // Runs while the machine is still registered, so its states can look it up in OnLeave and
    // OnDestroy.
    fsm->Shutdown();
    // The key's name lies in the machine, which goes below. A shutdown that made a new machine of the name keeps it.
    if (const auto found = m_byName.find(Key{ownerType, fsm->Name()}); found != m_byName.end() && found->second == fsm)
        m_byName.erase(found);
    std::erase_if(m_Fsms, [&](const Owned<FsmBase>& owned) { return owned.Get() == fsm; });
    return true;
}

bool FsmManager::DestroyFsm(Handle<FsmBase> fsm) {
    if (!fsm) ThrowMisuse("FSM is invalid.");
    return DestroyFsm(fsm->OwnerType(), fsm->Name());
}

// CreateFsm calls this before it builds the machine, so no OnInit runs for a taken name.
void FsmManager::RequireFreeName(const std::type_info& ownerType, std::string_view name) const {
    if (const FsmBase* taken = GetFsm(ownerType, name)) ThrowMisuse("Already exist FSM '{0}'.", taken->FullName());
}

}  // namespace ringside::GameFramework
