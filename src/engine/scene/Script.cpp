/*
 * Ties a script's routines to its node being active, and queues the script for its single Start
 * once it is active and enabled.
 */
#include "engine/scene/Script.h"

#include "engine/scene/Stage.h"

namespace ringside {

RoutineHandle Script::StartRoutine(Routine routine) {
    if (m_ended || !GetNode().ActiveInHierarchy()) return {};
    return m_routines.Start(std::move(routine));
}

void Script::OnStateChanged() {
    if (m_ended || !GetNode().ActiveInHierarchy()) StopAllRoutines();
    // The exchange marks the script as waiting, so switching it off and on before its Start does
    // not queue it twice.
    if (IsActiveAndEnabled() && !m_started && !std::exchange(m_awaitsStart, true)) Shared<Stage>().AwaitStart(*this);
}

}  // namespace ringside
