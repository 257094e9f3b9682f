#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace ringside {

/// A component that takes part in the frame and can host routines.
class Script : public Component {
public:
    /// The routine ends when this script is destroyed or its node deactivated; on an inactive node it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { m_routines.StopAll(); }

protected:
    /// Once, before its first Update, in the first frame in which it is active and enabled.
    virtual void Start() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Stage;

    // A script that does not override these is taken off the list after the first call.
    virtual void Update() { m_updates = false; }
    virtual void LateUpdate() { m_lateUpdates = false; }

    void OnStateChanged() final;

    RoutineGroup m_routines;
    bool m_awaitsStart = false;
    bool m_started = false;
    bool m_updates = true;
    bool m_lateUpdates = true;

    RINGSIDE_FIELDS(Script, (Component))
};

}  // namespace ringside
