#pragma once

#include "club/staff/EmployeeData.h"
#include "engine/scene/Node.h"

namespace ringside {
inline namespace GameFramework {
template <class T>
class Fsm;
}

class EmployeeView;

/// An employee at its post, going from ready to skill to cooldown. Its owner makes it, creates and places it, hears
/// its skill as "Logic_EmployeeUseSkill", and destroys it before dropping it.
class Employee final : public Object {
public:
    /// The record must exist, and must not have another Employee.
    explicit Employee(int Id);
    ~Employee() override;

    /// Those that creating that employee clones; none for a record that does not exist.
    static std::vector<std::string> Templates(int Id);

    /// Null once it is destroyed.
    const std::shared_ptr<EmployeeData>& Data() const { return m_data; }

    void CreateEmloyee();
    void PutEmloyee(Handle<Node> parent, Vector3 Pos, Vector3 rot);
    /// A running skill ends, and the owner is told so.
    void Destroy();

    // For its states.

    void UseSkill();
    void Idle();
    void ReadyUseSkill();
    void Update(float lastTimes);
    void AnnounceSkill(bool on) const;

private:
    std::shared_ptr<EmployeeData> m_data;
    Owned<EmployeeView> View;
    Handle<Fsm<Employee>> m_Fsm;
};

using IEmployee = Employee;

}  // namespace ringside
