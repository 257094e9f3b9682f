/*
 * Ties one employee's record to its view and its state machine. The methods meant for the states
 * change the record first and then the view, and a skill's start or end reaches the owner as a
 * message. The record is shared with EmployeeDataManager and outlives this object, so a cooldown
 * left in it can be resumed by the next Employee made for the same id.
 */
#include "club/staff/Employee.h"

#include "club/staff/EmployeeDataManager.h"
#include "club/staff/EmployeeStates.h"
#include "club/staff/EmployeeView.h"
#include "framework/fsm/FsmManager.h"
#include "framework/log/Log.h"
#include "framework/module/GameFrameEntry.h"

#include <algorithm>

namespace ringside {

Employee::Employee(int Id)
    : m_data(EmployeeDataManager::Instance().GetEmployeeDatasById(Id)), View(Make<EmployeeView>()) {
    if (!m_data) throw std::invalid_argument(fmt::format("There is no employee {}", Id));
    Util::LogForMat("Id:{0}owerDI:{1}", Id, m_data->OwerID);
    m_Fsm = GameFrameEntry::GetModule<FsmManager>().CreateFsm<Employee>(
        fmt::format("EmployeeFSM+{}", Id), this, Make<EmployeeStateUseSkill>(), Make<EmployeeStateReady>(),
        Make<EmployeeStateIdle>());
    Util::Log(m_Fsm->Name());
}

Employee::~Employee() = default;

std::vector<std::string> Employee::Templates(int Id) {
    const auto data = EmployeeDataManager::Instance().GetEmployeeDatasById(Id);
    return data ? EmployeeView::Templates(*data) : std::vector<std::string>{};
}

void Employee::CreateEmloyee() {
    View->CreateView(*m_data);
    // Only a cooldown is resumed. The flag has ChangeState keep the saved start time, so it is set
    // before the state machine starts. A record saved in Work goes to the ready state instead.
    if (m_data->eEmployeeState == EEmployeeState::Idle) {
        m_data->isCreate = true;
        m_Fsm->Start<EmployeeStateIdle>();
    } else {
        m_Fsm->Start<EmployeeStateReady>();
    }
}

void Employee::PutEmloyee(Handle<Node> parent, Vector3 Pos, Vector3 rot) {
    View->SetPos(parent.Get(), Pos, rot);
}

void Employee::Destroy() {
    if (!m_data) return;
    // The skill is ended while m_data is still set, since AnnounceSkill reads it. The record is
    // left in Idle, its cooldown counted from now.
    if (m_data->eEmployeeState == EEmployeeState::Work) {
        m_data->ChangeState(EEmployeeState::Idle);
        AnnounceSkill(false);
    }
    if (m_Fsm) GameFrameEntry::GetModule<FsmManager>().DestroyFsm(m_Fsm);
    m_data = nullptr;
    View->Destroy();
}

void Employee::ReadyUseSkill() {
    m_data->ChangeState(EEmployeeState::ReadyWork);
    View->ReadyUseSkill();
}

void Employee::UseSkill() {
    m_data->ChangeState(EEmployeeState::Work);
    View->UseSkill();
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshRuningTimeCapacityShare);
}

void Employee::Idle() {
    m_data->ChangeState(EEmployeeState::Idle);
    View->Idle();
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshRuningTimeCapacityShare);
}

void Employee::Update(float lastTimes) {
    // Time below zero counts as 0, and the view gets whole seconds, cut down: 2.9 is shown as 2.
    m_data->LsatStateTimes = std::max(lastTimes, 0.0f);
    View->SetStateTimes(static_cast<int>(m_data->LsatStateTimes));
}

void Employee::AnnounceSkill(bool on) const {
    // SkillData gives a blank row rather than null, so the row is read without a check.
    const auto skill = m_data->SkillData();
    MsgDispatcher::SendMessage(LogicEvent::Logic_EmployeeUseSkill, {m_data->SID, skill->skillType, skill->value, on});
}

}  // namespace ringside
