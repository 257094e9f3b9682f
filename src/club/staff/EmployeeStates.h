#pragma once

#include "club/ListeningState.h"
#include "club/staff/Employee.h"

namespace ringside {

/// Waits to be asked for the skill.
class EmployeeStateReady final : public ListeningState<Employee> {
public:
    /// In place of an employee's id, it asks all of them.
    static constexpr int kEveryEmployee = -1;

    void OnEnter(IFsm<Employee>& fsm) override;

private:
    void OnRequest(const Args& args);
};

/// Counts the skill or the cooldown down.
class EmployeeTimedState : public ListeningState<Employee> {
public:
    void OnUpdate(IFsm<Employee>& fsm, float elapseSeconds, float realElapseSeconds) final;

protected:
    /// A super employee changed the state's length; the same fraction of it is left.
    void Rescale();
    void SetTimeLeft(float seconds);

private:
    virtual void Finish() = 0;

    float LastTimes = 0;
};

/// The skill acts. It does not outlast a loss of focus.
class EmployeeStateUseSkill final : public EmployeeTimedState {
public:
    void OnEnter(IFsm<Employee>& fsm) override;

private:
    void Finish() override;
    void OnGamePause(const Args& args);
};

/// The cooldown, which runs on the wall clock and so also while the game is closed.
class EmployeeStateIdle final : public EmployeeTimedState {
public:
    void OnEnter(IFsm<Employee>& fsm) override;

private:
    void Finish() override { SwitchTo<EmployeeStateReady>(); }
    void OnGamePause(const Args& args);
    void CatchUp();
};

}  // namespace ringside
