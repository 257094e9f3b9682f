/*
 * Handles the hiring, dismissal and skills of the lab's employee, and shows or hides the two hire
 * buttons. The shared state is the record in data, whose gainEmployee holds an employee id or
 * kNoEmployee; a handler that changes it hands the record back to GameManager at its end. Other
 * parts of the game learn of the change through messages. BindHireButtons has to run before the
 * Show methods, which use the button nodes without a check.
 */
#include "economy/GameManager.h"
#include "economy/ModuleOpenConst.h"
#include "energy/lab/BioLab.h"
#include "engine/canvas/controls/Button.h"

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr Vector3 kEmployeePosition{-1.41f, 0.6f, -2.56f};
constexpr Vector3 kEmployeeRotation{0, -46, 0};

// A skill that is switched off ends whatever its type, so the type matters only while it is on. A
// skill06 with value 20 sets reductCost to 20 and leaves upGaveEnergySpeed alone; other types
// change nothing here.
void ApplySkill(BioLabItemData& lab, const SkillChange& skill) {
    if (!skill.on) {
        EndSkill(lab);
    } else if (skill.type == ESkillType::skill01) {
        lab.upGaveEnergySpeed = skill.value;
    } else if (skill.type == ESkillType::skill06) {
        lab.reductCost = skill.value;
    }
}

}  // namespace

bool BioLab::HasEmployee() const {
    return data->gainEmployee != GameManager::kNoEmployee;
}

void BioLab::BindHireButtons() {
    // The first button doubles as the mark that both are bound. Without this return a second call
    // would add the click handlers again.
    if (pipeEmployBtn) return;
    pipeEmployBtn = GetNode().Find("em/Canvas/pipeEmployee");
    // The handler captures nothing and asks for the id at the moment of the tap, so it follows a
    // change of the current device.
    pipeEmployBtn->GetOrAddComponent<Button>().onClick.Add(
        [] { OpenEmployeeBag(EEmployeeType::E2, GameManager::Instance().GetDeviceInstanceId()); });
    biolabEmployBtn = GetNode().Find("em/Canvas/biolabEmployee");
    biolabEmployBtn->GetOrAddComponent<Button>().onClick.Add(
        [] { OpenEmployeeBag(EEmployeeType::E1, GameManager::Instance().GetBioLabInstanceId()); });
}

void BioLab::ShowLabHireButton(bool isAllowed) const {
    biolabEmployBtn->SetActive(isAllowed && !HasEmployee());
}

void BioLab::ShowPipeHireButton(bool isAllowed) const {
    const bool isVacant = GameManager::Instance().GetCurPipeItemData()->gainEmployee == GameManager::kNoEmployee;
    pipeEmployBtn->SetActive(isAllowed && isVacant);
}

void BioLab::ShowLabHireButtonIfOpen() const {
    ShowLabHireButton(GameManager::Instance().IsModuleOpen(ModuleOpenConst::Employee0Guid));
}

void BioLab::ShowPipeHireButtonIfOpen() const {
    ShowPipeHireButton(GameManager::Instance().IsModuleOpen(ModuleOpenConst::Employee1Guid));
}

void BioLab::AddEmployeeById(int employeeId) {
    data->gainEmployee = employeeId;
    // The id is written first and taken back if Fill fails. The record is stored either way, but
    // the refresh goes out only on success.
    if (employeeInterface.Fill(employeeId, GetNode(), kEmployeePosition, kEmployeeRotation)) {
        MsgDispatcher::SendMessage(Logic_RefreshBioLabEmployee, {data});
    } else {
        data->gainEmployee = GameManager::kNoEmployee;
    }
    GameManager::Instance().SetCurBioLabItemDataByData(data);
}

void BioLab::OnAddEmployee(const Args& args) {
    // The first argument names the lab and the second the employee. A lab whose post is filled
    // ignores the message.
    if (args.Find<int>(0) == data->SID && !employeeInterface.IsFilled()) AddEmployeeById(args.Get<int>(1));
}

void BioLab::OnRemoveEmployee(const Args& args) {
    // Signing a boxer replaces the record before it dismisses the staff, and the old one must not be stored again.
    data = GameManager::Instance().GetBioLabItemDataById(data->type);
    // Owners are numbered from a base, so a lab of type 2 answers to kBioLabOwnerBase + 2.
    if (args.Find<int>(0) == GameManager::kBioLabOwnerBase + data->type) {
        data->gainEmployee = GameManager::kNoEmployee;
        MsgDispatcher::SendMessage(Logic_RefreshBioLabEmployee, {data});
        employeeInterface.Vacate();
    }
    GameManager::Instance().SetCurBioLabItemDataByData(data);
}

void BioLab::OnEmployeeUseSkill(const Args& args) {
    const auto skill = employeeInterface.ReadSkill(args);
    if (!skill) return;

    GameManager& economy = GameManager::Instance();
    // The skill goes onto the manager's present record, not onto a copy held since an earlier
    // message.
    data = economy.GetBioLabItemDataById(data->type);
    ApplySkill(*data, *skill);
    economy.SetCurBioLabItemDataByData(data);

    MsgDispatcher::SendMessage(Logic_RefreshBioLabUpBtn);
    // This must follow the store above, because the message carries the manager's current record.
    MsgDispatcher::SendMessage(Logic_RefreshBioLab, {economy.GetCurBioLabItemData()});
    if (!skill->on) MsgDispatcher::SendMessage(Logic_EmployeeUseSkillOver);
}

void BioLab::OnRequestEmployeeBag(const Args& args) const {
    if (args.Find<int>(0) == data->SID) OpenEmployeeBag(EEmployeeType::E1, data->SID);
}

void BioLab::OnRefreshEmployee(const Args& args) {
    // A null record leaves the present one in place. The button is brought up to date in both
    // cases.
    if (auto record = args.Get<std::shared_ptr<BioLabItemData>>(0)) data = std::move(record);
    ShowLabHireButton(true);
}

}  // namespace ringside::GameFramework::UI
