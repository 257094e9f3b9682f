#pragma once

#include "framework/bus/MsgDispatcher.h"
#include "framework/fsm/Fsm.h"

namespace ringside {

/// A state of a worker or an employee, which hears the bus only while it is the current one.
template <class T>
class ListeningState : public FsmState<T>, public Listener {
public:
    void OnInit(IFsm<T>& fsm) final { m_fsm = fsm; }
    void OnLeave(IFsm<T>&, bool) final { StopListening(); }

protected:
    T& Owner() const { return m_fsm->Owner(); }

    template <class Next>
    void SwitchTo() {
        m_fsm->template ChangeState<Next>();
    }

    /// A message that is under way still reaches a state that was just left, which must not act on it.
    void Hear(std::string_view type, MsgDispatcher::EventHandler handler) {
        Listen(type, [this, handler](const Args& args) {
            if (m_fsm && m_fsm->CurrentState() == this) handler(args);
        });
    }

private:
    Handle<IFsm<T>> m_fsm;
};

/// The time left of a stage whose length changes: the same fraction of it. Nothing is left of a stage of no length.
inline float RescaleTimeLeft(float left, float oldLength, float newLength) {
    return oldLength > 0 ? left / oldLength * newLength : 0;
}

}  // namespace ringside
