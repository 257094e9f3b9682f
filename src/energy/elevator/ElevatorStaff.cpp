/*
 * Handles the elevator's employee and its speed-up. Messages arrive at the On... handlers, which
 * drop those meant for another elevator, employee or buff. Staff and skill changes go into the
 * record and are handed back to GameManager, while a buff lives in buffSpeed alone and is not
 * written to the record here.
 */
#include "economy/GameManager.h"
#include "energy/Buffs.h"
#include "energy/elevator/EnergyDevice.h"

namespace ringside {
namespace {

using namespace LogicEvent;

constexpr int kBuffFactor = 4;
// The employee stands in the lab.
constexpr Vector3 kEmployeePosition{0.26f, 1.07f, 3.97f};
constexpr Vector3 kEmployeeRotation{0, 90, 0};

void ApplySkill(PipeItemData& pipe, const SkillChange& skill) {
    // The end of a skill clears all three factors, whatever its type. A type not listed below
    // leaves the record as it is.
    if (!skill.on) {
        EndSkill(pipe);
    } else if (skill.type == ESkillType::skill02) {
        pipe.upGainEnergySpeed = skill.value;
    } else if (skill.type == ESkillType::skill03) {
        pipe.upMoveSpeed = skill.value;
    } else if (skill.type == ESkillType::skill06) {
        pipe.reductCost = skill.value;
    }
}

}  // namespace

void EnergyDevice::AddEmployee(int EmployeeId) {
    data->gainEmployee = EmployeeId;
    if (employeeInterface.Fill(EmployeeId, FindNodeWithTag("biolab"), kEmployeePosition, kEmployeeRotation)) {
        SetAutoProduction(true);
    } else {
        // The id was written before the post was filled. If the employee is not in the records it
        // is withdrawn, so that the record does not name somebody who is not there.
        data->gainEmployee = GameManager::kNoEmployee;
        isAutoProduction = false;
    }
    GameManager::Instance().SetPipeDataByData(data);
}

void EnergyDevice::SetAutoProduction(bool start) {
    data = GameManager::Instance().GetCurPipeItemData();
    // Automatic running follows from the record, not from the parameter; `start` only asks for a
    // first trip. The record must therefore be up to date before this is called.
    isAutoProduction = data->gainEmployee != GameManager::kNoEmployee;
    RefreshSweep();
    MsgDispatcher::SendMessage(Logic_RefreshPipeEmployee, {data});
    // A trip under way or an input of energy is left to finish; no second trip starts on top of
    // it.
    if (start && !isrun && !isInputEnergy) StartTrip();
}

void EnergyDevice::OnAddEmployee(const Args& args) {
    // A filled post ignores the message, since filling it again would replace the employee without
    // destroying the former one.
    if (args.Find<int>(0) == data->SID && !employeeInterface.IsFilled()) AddEmployee(args.Get<int>(1));
}

void EnergyDevice::OnRemoveEmployee(const Args& args) {
    if (args.Find<int>(0) != data->SID) return;
    // The record is cleared first because SetAutoProduction derives the automatic running from it.
    data->gainEmployee = GameManager::kNoEmployee;
    SetAutoProduction(false);
    DestroyEmploy();
    GameManager::Instance().SetPipeDataByData(data);
}

void EnergyDevice::OnRequestEmployeeBag(const Args& args) const {
    if (args.Find<int>(0) == data->SID) OpenEmployeeBag(EEmployeeType::E2, data->SID);
}

void EnergyDevice::OnEmployeeUseSkill(const Args& args) {
    const auto skill = employeeInterface.ReadSkill(args);
    if (!skill) return;

    // A skill also ends when a new boxer is signed, and must not bring back the record that the signing replaced.
    GameManager& economy = GameManager::Instance();
    data = economy.GetPipeItemDataById(data->type);
    ApplySkill(*data, *skill);
    // The record is stored before the messages go out, so that listeners who look it up find the
    // new factors.
    economy.SetPipeDataByData(data);

    MsgDispatcher::SendMessage(Logic_RefreshDeviceBtn);
    MsgDispatcher::SendMessage(Logic_UpEnergyDevice, {economy.GetCurPipeItemData()});
    if (!skill->on) MsgDispatcher::SendMessage(Logic_EmployeeUseSkillOver);
}

void EnergyDevice::OnActiveBuff(const Args& args) {
    if (StartsSpeedUp(args, BuffUtil::kElevator)) SetBuffed(true, IsShownWorldBuff(args.Get<int>(0)));
}

void EnergyDevice::OnUnActiveBuff(const Args& args) {
    if (EndsSpeedUp(args, BuffUtil::kElevator)) SetBuffed(false, IsShownWorldBuff(args.Get<int>(0)));
}

// The outline is for world-wide buffs only; the speed changes for any buff that the handlers let
// through.
void EnergyDevice::SetBuffed(bool on, bool isWorldWide) {
    if (isWorldWide && modleEffect) modleEffect->ShowHighLightEffect(on);
    // The factor is set, not multiplied, so a second start leaves it at 4 rather than 16, and one
    // end brings it back to 1.
    buffSpeed = on ? kBuffFactor : 1;
    RefreshSpeeds();
}

}  // namespace ringside
