/*
 * Runs an employee through a cycle of three states: ready until the skill is asked for, then using
 * it, then cooling down, then ready again. The two timed states share one countdown, which
 * OnUpdate lowers and whose end calls the virtual Finish, where the state picks its successor.
 * Messages can also end the countdown early, rescale it or correct it.
 */
#include "club/staff/EmployeeStates.h"

#include "framework/audio/AudioDefine.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/time/TimeManager.h"

namespace ringside {
namespace {

struct SkillSound {
    int templateId;
    int sound;
};
constexpr SkillSound kSkillSounds[] = {{101, AudioDefine::employee101},
                                       {102, AudioDefine::employee101},
                                       {103, AudioDefine::employee103},
                                       {104, AudioDefine::employee104},
                                       {105, AudioDefine::employee105}};

}  // namespace

void EmployeeStateReady::OnEnter(IFsm<Employee>&) {
    Owner().ReadyUseSkill();
    Hear(LogicEvent::Logic_EmployeeRequestUseSkill, {this, &EmployeeStateReady::OnRequest});
}

// Each ready employee compares the id with its own SID; a message without an id matches nobody. A
// request to all starts the skill without a sound, so that the sounds do not pile up.
void EmployeeStateReady::OnRequest(const Args& args) {
    const auto asked = args.Find<int>(0);
    const auto data = Owner().Data();
    if (asked != data->SID && asked != kEveryEmployee) return;
    SwitchTo<EmployeeStateUseSkill>();
    if (asked == kEveryEmployee) return;
    for (const SkillSound& entry : kSkillSounds) {
        if (entry.templateId == data->TempID) PlaySound(entry.sound);
    }
}

void EmployeeTimedState::OnUpdate(IFsm<Employee>&, float elapseSeconds, float) {
    SetTimeLeft(LastTimes - elapseSeconds);
    if (LastTimes <= 0) Finish();
}

void EmployeeTimedState::SetTimeLeft(float seconds) {
    LastTimes = seconds;
    Owner().Update(seconds);
}

void EmployeeTimedState::Rescale() {
    EmployeeData& data = *Owner().Data();
    const float length = data.StateLength(data.eEmployeeState);
    // The old length is still needed here, so StateDurationTimes is overwritten afterwards. With
    // 30 of 60 seconds left and a new length of 120, 60 are left.
    LastTimes = RescaleTimeLeft(LastTimes, static_cast<float>(data.StateDurationTimes), length);
    data.StateDurationTimes = static_cast<int>(length);
}

void EmployeeStateUseSkill::OnEnter(IFsm<Employee>&) {
    Hear(GlobalEventType::GamePause, {this, &EmployeeStateUseSkill::OnGamePause});
    Hear(LogicEvent::Logic_EmployeeSkillToIdel, {this, &EmployeeStateUseSkill::Finish});
    Hear(LogicEvent::Logic_SuperEmployeeBuff, {this, &EmployeeStateUseSkill::Rescale});
    Owner().UseSkill();
    SetTimeLeft(Owner().Data()->LsatStateTimes);
    Owner().AnnounceSkill(true);
}

void EmployeeStateUseSkill::Finish() {
    Owner().AnnounceSkill(false);
    SwitchTo<EmployeeStateIdle>();
}

void EmployeeStateUseSkill::OnGamePause(const Args& args) {
    if (args.Get<bool>(0)) Finish();
}

void EmployeeStateIdle::OnEnter(IFsm<Employee>&) {
    Hear(GlobalEventType::GamePause, {this, &EmployeeStateIdle::OnGamePause});
    Hear(LogicEvent::Logic_ResetEmployeeSkillCD, {this, &EmployeeStateIdle::Finish});
    Hear(LogicEvent::Logic_SuperEmployeeBuff, {this, &EmployeeStateIdle::Rescale});
    Owner().Idle();
    CatchUp();
}

void EmployeeStateIdle::OnGamePause(const Args& args) {
    // A message without the flag gives an empty value, which does not equal false, so only a
    // definite resume corrects the countdown.
    if (args.Find<bool>(0) == false) CatchUp();
}

// Derived from the start time, not from counted frames: a 300-second cooldown begun 120 seconds
// ago has 180 left. After a longer absence the result is negative, and the next OnUpdate finishes
// the state.
void EmployeeStateIdle::CatchUp() {
    const EmployeeData& data = *Owner().Data();
    SetTimeLeft(static_cast<float>(data.StateDurationTimes - (TimeManager::GetNowTimeInt() - data.StateStartTime)));
}

}  // namespace ringside
