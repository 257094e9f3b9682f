/*
 * Runs one state at a time on behalf of an owner and keeps the states from construction to
 * shutdown. Control comes in through Start; after that Update and FireEvent pass to the current
 * state, which can call ChangeState to hand over to another. The owner is tested before the
 * callbacks of a running machine, since it may vanish first. States are looked up by their exact
 * class.
 */
#pragma once

#include "engine/core/Args.h"
#include "engine/core/Delegate.h"
#include "engine/core/TypeName.h"
#include "framework/fsm/FsmBase.h"

namespace ringside::GameFramework {

template <class T>
class Fsm;
template <class T>
using IFsm = Fsm<T>;

template <class T>
using FsmEventHandler = Delegate<void(IFsm<T>& fsm, const Boxed& sender, const Boxed& userData)>;

/// One state of a machine that is owned by a T.
template <class T>
class FsmState : public Object {
public:
    virtual void OnInit(IFsm<T>& /*fsm*/) {}
    virtual void OnEnter(IFsm<T>& /*fsm*/) {}
    virtual void OnUpdate(IFsm<T>& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(IFsm<T>& /*fsm*/, bool /*isShutdown*/) {}
    // An override that skips this base version keeps the state's subscriptions until the state
    // itself is freed.
    virtual void OnDestroy(IFsm<T>& /*fsm*/) { m_EventHandlers.clear(); }

    void SubscribeEvent(int eventId, FsmEventHandler<T> eventHandler) {
        FsmBase::Require(static_cast<bool>(eventHandler), "Event handler is invalid.");
        m_EventHandlers[eventId].Add(std::move(eventHandler));
    }

    void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& eventHandler) {
        FsmBase::Require(eventHandler != FsmEventHandler<T>{}, "Event handler is invalid.");
        m_EventHandlers[eventId].Remove(eventHandler);
    }

    // FireEvent calls this on the current state alone, so subscriptions of the other states stay
    // silent.
    void OnEvent(IFsm<T>& fsm, const Boxed& sender, int eventId, const Boxed& userData) {
        m_EventHandlers[eventId](fsm, sender, userData);
    }

    template <std::derived_from<FsmState<T>> TState>
    void ChangeState(IFsm<T>& fsm) {
        fsm.ChangeState(typeid(TState));
    }
    void ChangeState(IFsm<T>& fsm, const std::type_info& stateType) { fsm.ChangeState(stateType); }

private:
    std::map<int, Event<IFsm<T>&, const Boxed&, const Boxed&>> m_EventHandlers;
};

/// A state machine, with one state of each class. Its owner T is an Object; once that is gone the machine stands
/// still and calls none of its states any more. Misuse throws a GameFrameworkException.
template <class T>
class Fsm final : public FsmBase {
public:
    using State = FsmState<T>;

    Fsm(std::string name, Handle<T> owner, std::vector<Owned<State>> states)
        : FsmBase(std::move(name)), m_Owner(std::move(owner)) {
        Require(static_cast<bool>(m_Owner), "FSM owner is invalid.");
        Require(!states.empty(), "FSM states is invalid.");
        for (Owned<State>& state : states) {
            Require(static_cast<bool>(state), "FSM states is invalid.");
            // Taken before the move, which empties the loop's pointer.
            State& added = *state;
            if (HasState(typeid(added))) RejectState("FSM '{0}' state '{1}' is already exist.", typeid(added));
            m_States.push_back(std::move(state));
            // OnInit runs once the state is stored, so it can find itself and the states before
            // it, but not later ones.
            added.OnInit(*this);
        }
    }

    T& Owner() const { return *m_Owner; }
    const std::type_info& OwnerType() const override { return typeid(T); }
    int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
    bool IsRunning() const override { return static_cast<bool>(m_CurrentState); }
    State* CurrentState() const { return m_CurrentState.Get(); }
    std::string CurrentStateName() const override {
        const State* state = CurrentState();
        return state ? FullTypeName(typeid(*state)) : "";
    }

    State* GetState(const std::type_info& stateType) const {
        for (const Owned<State>& owned : m_States) {
            // Compares the object's real class, so asking for a base class doesn't find a state
            // derived from it. The cast in the typed GetState relies on this match.
            if (State& state = *owned; typeid(state) == stateType) return &state;
        }
        return nullptr;
    }
    template <std::derived_from<State> TState>
    TState* GetState() const {
        return static_cast<TState*>(GetState(typeid(TState)));
    }
    bool HasState(const std::type_info& stateType) const { return GetState(stateType) != nullptr; }
    template <std::derived_from<State> TState>
    bool HasState() const {
        return HasState(typeid(TState));
    }
    std::vector<Handle<State>> GetAllStates() const { return {m_States.begin(), m_States.end()}; }

    // Throws for a running machine and for an unknown state. After Shutdown no states are left, so
    // a restart ends in the second case.
    void Start(const std::type_info& stateType) {
        Require(!IsRunning(), "FSM is running, can not start again.");
        State* state = GetState(stateType);
        if (!state) RejectState("FSM '{0}' can not start state '{1}' which is not exist.", stateType);
        Enter(*state);
    }
    template <std::derived_from<State> TState>
    void Start() {
        Start(typeid(TState));
    }

    /// Changing to the current state leaves it and enters it again.
    void ChangeState(const std::type_info& stateType) {
        Require(IsRunning(), "Current state is invalid.");
        // The target is looked up before the current state leaves, so an unknown class throws with
        // nothing changed.
        State* state = GetState(stateType);
        if (!state) RejectState("FSM '{0}' can not change state to '{1}' which is not exist.", stateType);
        if (m_Owner) m_CurrentState->OnLeave(*this, false);
        // OnLeave may have shut this machine down, which drops the states and would leave `state`
        // dangling.
        if (!IsDestroyed()) Enter(*state);
    }
    template <std::derived_from<State> TState>
    void ChangeState() {
        ChangeState(typeid(TState));
    }

    void FireEvent(const Boxed& sender, int eventId, const Boxed& userData = {}) {
        Require(IsRunning(), "Current state is invalid.");
        if (m_Owner) m_CurrentState->OnEvent(*this, sender, eventId, userData);
    }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (!m_CurrentState || !m_Owner) return;
        // Added before OnUpdate, so the state reads a time that includes this frame: 0.5 s plus a
        // 0.02 s frame shows 0.52.
        m_CurrentStateTime += elapseSeconds;
        m_CurrentState->OnUpdate(*this, elapseSeconds, realElapseSeconds);
    }

    void Shutdown() override {
        if (m_CurrentState && m_Owner) m_CurrentState->OnLeave(*this, true);
        // Cleared before OnDestroy, so the machine already counts as stopped there and FireEvent
        // throws.
        m_CurrentState = nullptr;
        m_CurrentStateTime = 0;
        // Walks a copy of the handles, so a callback that alters m_States cannot break the loop.
        for (const Handle<State>& state : GetAllStates()) {
            if (state && m_Owner) state->OnDestroy(*this);
        }
        m_States.clear();
        // Comes last because it drops the named data, which OnLeave and OnDestroy can still read.
        MarkDestroyed();
    }

private:
    void Enter(State& state) {
        // Clock and current state are set before OnEnter, so that callback may itself call
        // ChangeState.
        m_CurrentStateTime = 0;
        m_CurrentState = state;
        if (m_Owner) state.OnEnter(*this);
    }

    Handle<T> m_Owner;
    std::vector<Owned<State>> m_States;
    Handle<State> m_CurrentState;
};

}  // namespace ringside::GameFramework
