#pragma once

// What the elevator and the lab have in common.

#include "club/staff/EmployeeData.h"
#include "engine/core/Args.h"
#include "engine/core/BigInteger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

#include <optional>

namespace ringside {

class Employee;
struct BioLabItemData;
struct PipeItemData;

/// A capacity or a speed of a facility's record, in hundredths, with the multipliers of the world's boxer.
BigInteger WithBoxerFactor(std::string_view wholeUnits, float furtherFactor = 1);
/// What flows during this step at so much a second.
BigInteger FrameAmount(const BigInteger& perSecond);

/// Of a model's effects for the five worlds ("name", "name_1" ... "name_4"), leaves only the current world's active,
/// and gives that one, stopped.
Handle<ParticleSystem> SelectWorldEffect(const Node& model, const std::string& name);

/// Opens the staff window for the lab or the elevator.
void OpenEmployeeBag(EEmployeeType type, int ownerId);

/// An employee's skill that begins or ends.
struct SkillChange {
    ESkillType type;
    float value;
    bool on;
};

/// Takes a skill's factors out of a record. They are saved with it, but no skill runs on after a restart.
void EndSkill(BioLabItemData& lab);
void EndSkill(PipeItemData& pipe);

/// The place of a facility's employee.
class StaffPost {
public:
    StaffPost();
    ~StaffPost();

    bool IsFilled() const;
    /// False for an employee who is not in the records.
    bool Fill(int employeeId, Handle<Node> parent, Vector3 position, Vector3 rotation);
    /// A running skill ends first, and is still heard as this post's.
    void Vacate();
    /// None unless that "Logic_EmployeeUseSkill" is about this post's employee.
    std::optional<SkillChange> ReadSkill(const Args& args) const;

private:
    Owned<Employee> m_employee;
};

}  // namespace ringside
