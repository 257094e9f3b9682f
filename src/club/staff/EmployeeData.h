#pragma once

#include "data/save/SaveRules.h"
#include "data/tables/EmployeeTables.h"
#include "economy/EEmployeeQuality.h"

namespace ringside {

/// Whom an employee can serve: the lab, the elevator or a room.
enum class EEmployeeType { E1 = 1, E2, roomEmployee };

/// The skill is ready, running or cooling down.
enum class EEmployeeState { ReadyWork = 1, Work, Idle };

enum class ESkillType {
    skill01 = 1,  // The lab charges faster.
    skill02,      // The elevator loads faster.
    skill03,      // The elevator rides faster.
    skill04,      // Workers rest less.
    skill05,      // Workers work faster.
    skill06,      // The next level is cheaper.
};

/// A skill's value as a factor or a fraction.
constexpr float SkillFraction(int tenThousandths) {
    return static_cast<float>(tenThousandths) / 10000;
}

/// The saved record of one hired employee.
struct EmployeeData {
    static constexpr int kNoOwner = -1;

    /// The row of its skill. A blank one, which does nothing, stands in if the table has none.
    RowPtr<std_employeeSkill_data> SkillData() const;
    /// The seconds that a timed state lasts, with the super employees' factor and before they are cut to whole ones.
    float StateLength(EEmployeeState state) const;
    /// Begins the state now, unless a saved cooldown is being resumed.
    void ChangeState(EEmployeeState state);

    int SID = 0;
    /// Its row of the employee table.
    int TempID = 0;
    /// A room's id, 1000 + world for the elevator, or 2000 + world for the lab.
    int OwerID = kNoOwner;
    int worldId = 1;
    std::string m_Name;
    EEmployeeType employeeType = EEmployeeType::E1;
    EEmployeeQuality employeeQuality = EEmployeeQuality::normal;
    EEmployeeState eEmployeeState = EEmployeeState::ReadyWork;
    /// The state's beginning on the wall clock, the seconds left of it and its whole length.
    int StateStartTime = 0;
    float LsatStateTimes = 0;
    int StateDurationTimes = 0;
    std::string modeAsset;
    std::string icon;
    int skillId = 0;
    /// Set only while a saved cooldown is being resumed.
    bool isCreate = false;
};
BOOST_DESCRIBE_STRUCT(EmployeeData, (),
                      (SID, TempID, OwerID, worldId, m_Name, employeeType, employeeQuality, eEmployeeState,
                       StateStartTime, LsatStateTimes, StateDurationTimes, modeAsset, icon, skillId, isCreate))

const SaveRules::Rules<EmployeeData>& RulesOf(const EmployeeData*);

}  // namespace ringside
