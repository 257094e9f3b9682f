/*
 * Works out how long an employee's skill or cooldown lasts and stamps the record when a state
 * begins.
 */
#include "club/staff/EmployeeData.h"

#include "data/tables/ConfisHelper.h"
#include "economy/superemployees/SuperEmployeeFactors.h"
#include "engine/core/Runtime.h"
#include "framework/time/TimeManager.h"

namespace ringside {

RowPtr<std_employeeSkill_data> EmployeeData::SkillData() const {
    if (auto row = ConfisHelper::GetEmployeeSkillConfigs(skillId)) return row;
    return std::make_shared<std_employeeSkill_data>();
}

float EmployeeData::StateLength(EEmployeeState state) const {
    const SuperEmployeeFactors& factors = Shared<SuperEmployeeFactors>();
    const auto skill = SkillData();
    return state == EEmployeeState::Work ? factors.EmployeeSkillTime * static_cast<float>(skill->duration)
                                         : factors.EmployeeCdTime * static_cast<float>(skill->cd);
}

void EmployeeData::ChangeState(EEmployeeState state) {
    // A factor of 0.5 on a cooldown of 25 gives 12.5, stored as 12. ReadyWork is not timed and
    // leaves the last length in place.
    if (state != EEmployeeState::ReadyWork) StateDurationTimes = static_cast<int>(StateLength(state));
    // A resumed cooldown keeps its saved start. The flag is cleared below, so the next change
    // stamps a new one.
    if (!isCreate) StateStartTime = TimeManager::GetNowTimeInt();
    eEmployeeState = state;
    isCreate = false;
    LsatStateTimes = static_cast<float>(StateDurationTimes);
}

}  // namespace ringside
