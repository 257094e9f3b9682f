// A room's employee: its skill, the start queue of the workers, and the tutorial that leads up to the first hire.
#include "club/ClubIds.h"
#include "club/ClubModels.h"
#include "club/rooms/Room.h"
#include "club/rooms/RoomDataManager.h"
#include "club/rooms/RoomView.h"
#include "club/staff/Employee.h"
#include "club/staff/EmployeeDataManager.h"
#include "club/workers/EnergyProduction.h"
#include "economy/GameManager.h"
#include "services/analytics/GameRepoter.h"
#include "tutorial/GuideSystem.h"

#include <algorithm>
#include <array>

namespace ringside {
namespace {

/// When the queue lets each worker begin.
constexpr std::array kReleaseSeconds{0.0f, 1.0f, 1.5f, 2.8f};

// The first room's levels at which employees appear, and at which the repeating hints end for good.
constexpr int kEmployeeLevel = 5;
constexpr int kLastHintLevel = 10;

// Changes the module's state and then announces it, in that order, because RoomView asks for the
// state again when it hears the message. Does nothing if the module is unknown.
void AllowLoopGuide(bool allow) {
    GameManager& game = GameManager::Instance();
    const auto module = game.GetModuleStatu(ModuleOpenConst::OpenLoopGuid);
    if (!module) return;
    module->isopen = allow;
    game.SetModuleStatu(module);
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::OpenLoopGuid));
}

}  // namespace

// An assignment is in the employees' file at once, so the rooms' file must not lag behind it.
void Room::OnAddEmployee(const Args& args) {
    // A staffed room ignores a further assignment; the present employee has to be removed first.
    if (employee) return;
    AddEmployee(args.Get<int>(1));
    RoomDataManager::SaveLocalData();
}

void Room::OnRemoveEmployee() {
    m_data->HaveEmployee = RoomData::kNoEmployee;
    // Also clears the start queue and releases the workers that were still held, who would
    // otherwise wait for a queue that no longer runs.
    SetAutoProduction(false);
    DestroyEmployee();
    ShowHireButton(true);
    RoomDataManager::SaveLocalData();
}

void Room::AddEmployee(int EmployeeId) {
    // An employee who is not owned, perhaps from an old save, is struck from the record, and the
    // room stays without automatic production.
    if (!EmployeeDataManager::Instance().HaveEmployeeByEID(EmployeeId)) {
        m_data->HaveEmployee = RoomData::kNoEmployee;
        return;
    }
    m_data->HaveEmployee = EmployeeId;
    employee = Make<Employee>(EmployeeId);
    employee->CreateEmloyee();
    employee->PutEmloyee(m_view->GetNodeTransform("Employe"), Vector3{0}, Vector3{0});
    SetAutoProduction(true);
    ShowHireButton(false);
}

// It is held until it is destroyed, so that the end of its skill is still recognised.
void Room::DestroyEmployee() {
    if (employee) employee->Destroy();
    employee.Reset();
}

// The items are the employee's id, the kind of skill, its strength and whether it begins or ends.
// Every room hears this message, so one without that employee returns at once.
void Room::EmployeeUseSkill(const Args& args) {
    if (!employee || args.Find<int>(0) != employee->Data()->SID) return;
    const bool isOn = args.Get<bool>(3);
    if (isOn) {
        const auto type = args.Get<ESkillType>(1);
        const float value = SkillFraction(args.Get<int>(2));
        if (type == ESkillType::skill04) m_data->IdleTimeOffset = value;
        if (type == ESkillType::skill05) m_data->ProductionEnergySpeedOffset = value;
        if (type == ESkillType::skill06) m_data->LvUpCost = value;
    } else {
        // Clears all three effects, whatever kind has ended.
        m_data->ResetSkillOffset();
    }
    // Comes before the messages, so that those who hear them read the new numbers.
    RefreshNumbers();
    if (!isOn) MsgDispatcher::SendMessage(LogicEvent::Logic_EmployeeUseSkillOver);
    MsgDispatcher::SendMessage(LogicEvent::Logic_EnergyProductionSkill, {m_data->SID});
    // A skill may change the price of the next level, and with it whether the player can pay.
    CkeckMoney();
}

void Room::OpenEmployeeBag() const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_OpenEmployeeBagUI,
                               {EEmployeeType::roomEmployee, m_data->SID, m_data->Name()});
}

void Room::ShowHireButton(bool show) const {
    SetShown(m_view->GetNodeTransform("btnAddEmploye"), show);
}

void Room::SetAutoProduction(bool on) {
    isAutoProduction = on;
    // Starts a fresh queue, with its clock and index at zero. When switched off, nothing is held.
    m_queue = {.IsWaitWork = on};
    for (const auto& worker : energyProductions) {
        // Set before the worker turns automatic, so that it cannot begin ahead of its turn.
        worker->NeedWaitWork = on;
        worker->SetAutoProduction(on);
    }
    // The workers may all be ready already, in which case no change of state would come to start
    // the queue.
    CheckWorkersReady();
}

// Called on each worker's change of state. One that is still busy delays the start for all.
void Room::CheckWorkersReady() {
    const auto isReady = [](const auto& worker) { return worker->productionState == EEnergyProductionState::Ready; };
    if (m_queue.IsWaitWork && std::ranges::all_of(energyProductions, isReady)) m_queue.IsStartQueue = true;
}

void Room::UpdateQueue() {
    if (!m_queue.IsStartQueue) return;
    m_queue.queueTimes += Time::DeltaTime();
    // The times count from the start of the queue, not from the previous release: the second
    // worker begins after 1 second, the third half a second later. At most one is released per
    // update.
    if (m_queue.queueTimes <= kReleaseSeconds[m_queue.queueIndex]) return;

    const bool hasWorker = m_queue.queueIndex < energyProductions.size();
    if (hasWorker) energyProductions[m_queue.queueIndex++]->NeedWaitWork = false;
    // With two workers, the queue ends once 1.5 seconds have passed and no third is found. With
    // four, it ends right after the last release, before the index could run past the table.
    if (!hasWorker || m_queue.queueIndex == kReleaseSeconds.size()) m_queue = {};
}

void Room::CheckModuleOpen() {
    // Init can lead here before the view exists. A staffed room keeps its button hidden.
    if (m_data->SID != kFirstRoomId || employee || !m_view) return;
    ShowHireButton(GameManager::Instance().IsModuleOpen(ModuleOpenConst::Employee2Guid));
}

void Room::CheckLoopGuid() {
    // The hints belong to the first room, and only while the first boxer is the current one.
    if (m_data->SID != kFirstRoomId || GameManager::Instance().GetCurReplaceBoxer()->boxerId != kFirstBoxerId) return;
    GuideSystem& guides = GuideSystem::Instance();
    const int level = m_data->RoomLv;

    // That is levels 2 to 4. The next line can allow the hints again: at level 7 with the skill
    // guide over, this call turns them off and that one turns them on.
    AllowLoopGuide(level > 1 && level < kEmployeeLevel);
    if (level < kLastHintLevel && guides.GetGuideState(GuideId::kUseSkill) == EGuideState::Over) AllowLoopGuide(true);

    if (level >= kEmployeeLevel) guides.SendStarEvnet(GuideConst::StarEvent::RoomLvBy5);
    if (level >= kLastHintLevel) guides.SendStarEvnet(GuideConst::StarEvent::RoomLvBy10);
    if (level == kEmployeeLevel) GameRepoter::Instance().RepoterRoomLvBy5();
    // A batch of levels may jump over the exact one.
    if (level >= kEmployeeLevel) {
        // Sent on each call from level 5 on, so whoever hears it must cope with repeats.
        MsgDispatcher::SendMessage(LogicEvent::Logic_SendModuleOpen, {ModuleOpenConst::Employee2Guid});
    }
}

}  // namespace ringside
