/*
 * Runs one storey of the tower from its shared RoomData record. Init subscribes to messages, then
 * builds the view, the tank, the workers and the employee that the record names; Destroy takes
 * them down and lets go of the record. Messages change the record first, RefreshData then
 * recomputes the numbers that follow, and RefreshEnergyProduction copies these to the workers,
 * which hold copies of their own. The record outlives the room, so whatever must survive has to be
 * written there.
 */
#include "club/rooms/Room.h"

#include "club/ClubIds.h"
#include "club/rooms/EnergyStorage.h"
#include "club/rooms/RoomDataManager.h"
#include "club/rooms/RoomView.h"
#include "club/staff/Employee.h"
#include "club/workers/EnergyProduction.h"
#include "data/tables/ConfisHelper.h"
#include "economy/GameManager.h"
#include "economy/buffs/BuffManager.h"
#include "engine/canvas/controls/Button.h"
#include "framework/audio/AudioDefine.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/update/UpdateManager.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <iterator>

namespace ringside {
namespace {

constexpr char kLevelForm[] = "Prefabs/UI/Room/RoomLvUI";

}  // namespace

Room::Room(std::shared_ptr<RoomData> data) : m_data(std::move(data)) {}
Room::~Room() = default;

std::vector<std::string> Room::Templates(const RoomData& data) {
    std::vector<std::string> paths = RoomView::Templates(data.assetsName, data.ModelAssetsName, data.RoomSelfLv);
    std::ranges::copy(EnergyStorageView::Templates(), std::back_inserter(paths));
    if (data.EnergyProductionNum > 0) {
        paths.push_back(EnergyProductionViewBase::TemplateOf(static_cast<EEnergyProduction>(data.eRoom)));
    }
    if (data.HaveEmployee != RoomData::kNoEmployee) {
        std::ranges::copy(Employee::Templates(data.HaveEmployee), std::back_inserter(paths));
    }
    return paths;
}

RoomView& Room::view() const {
    return *m_view;
}

// The order matters: the view has to exist before the tank and the workers can be placed in it,
// and the tank before the workers, which are given it when they start.
void Room::Init(float GroupHeight) {
    Subscribe();
    m_QueueUpdataId = UpdateManager::AddHandle({this, &Room::UpdateQueue});
    // Runs while there is no view yet. Should it cause the hire module to open, CheckModuleOpen
    // returns early for want of a view, and the call at the end of Init sets the button instead.
    CheckLoopGuid();

    m_view = Make<RoomView>(m_data->assetsName, m_data->ModelAssetsName, m_data->RoomSelfLv);
    m_view->InitView(m_data->SID, GroupHeight, m_data->height);
    if (Button* hire = m_view->GetNodeComponent<Button>("btnAddEmploye")) {
        hire->onClick.Add({this, &Room::OpenEmployeeBag});
        // The tutorial staffs the first two rooms; its arrow must not move on to one that is built meanwhile.
        auto* marker = hire->GetNode().GetComponentInChildren<GuideArrowMono>(true);
        if (marker && m_data->SID > kFirstRoomId + 1) marker->SID = GuideArrowMono::kUnused;
    }
    PutEnergyStorage();
    // The record already counts these workers. Passing true keeps CreateEnergyProduction from
    // raising EnergyProductionNum, which is also the bound of this loop.
    for (int i = 0; i < m_data->EnergyProductionNum; ++i) {
        if (!CreateEnergyProduction(true)) break;
    }
    // Comes after the workers, because SetAutoProduction holds those that exist and the start
    // queue waits for them. With an empty list, CheckWorkersReady would find everyone ready at
    // once.
    if (m_data->HaveEmployee != RoomData::kNoEmployee) AddEmployee(m_data->HaveEmployee);
    m_view->Refresh(*m_data);
    CheckModuleOpen();
}

void Room::Subscribe() {
    using namespace LogicEvent;
    Hear(Logic_RefreshMoney, {this, &Room::CkeckMoney});
    // Not HearOwn, although the first item is a room id: AddLv compares the id itself, since it is
    // public and can be called for another room.
    Hear(Logic_BuildLv, {this, &Room::OnBuildLv});
    Hear(Logic_RefreshStarBoxerMu, {this, &Room::RefreshNumbers});
    Hear(Logic_EmployeeUseSkill, {this, &Room::EmployeeUseSkill});
    Hear(Logic_GuideStepOver, {this, &Room::CheckLoopGuid});
    HearOwn(Logic_ClickOnceLv, {this, &Room::ClickOnceLv});
    HearOwn(Logic_OpenRoomLvUI, {this, &Room::OpenRoomLvUI});
    HearOwn(Logic_ClickRoom, {this, &Room::ClickRoom});
    HearOwn(Logic_AddEmployee, {this, &Room::OnAddEmployee});
    HearOwn(Logic_RemoveEmployee, {this, &Room::OnRemoveEmployee});
    HearOwn(Logic_RequestOpenEmployeeBagUI, {this, &Room::OpenEmployeeBag});
    if (m_data->SID == kFirstRoomId) {
        Hear(Channel(Logic_ModuleOpen, ModuleOpenConst::Employee2Guid), {this, &Room::CheckModuleOpen});
    }
}

void Room::Hear(std::string_view type, MsgDispatcher::EventHandler handler) {
    Listen(type, [this, handler](const Args& args) {
        if (m_data) handler(args);
    });
}

void Room::HearOwn(std::string_view type, MsgDispatcher::EventHandler handler) {
    Listen(type, [this, handler](const Args& args) {
        // The record is tested first, as it is null after Destroy. A message whose first item is
        // missing matches no id and is dropped.
        if (m_data && args.Find<int>(0) == m_data->SID) handler(args);
    });
}

// Needs a finished Init and runs once, as it uses the record, the tank and the view without
// testing them. Listening and the queue stop first, so that neither acts on a room that is half
// taken down.
void Room::Destroy() {
    StopListening();
    UpdateManager::RemoveHandleById(m_QueueUpdataId);
    m_queue = {};

    // The room no longer hears its employee's skill end. The record is not refreshed, as the boxer's factor may be
    // the next world's by now.
    m_data->ResetSkillOffset();
    m_data->RoomProductionEnergy = m_data->RoomProductionEnergyWithoutSkill;
    m_data = nullptr;

    m_storage->Destroy();
    m_storage.Reset();
    // The list is emptied before the loop. A worker that reports a change of state while it is
    // destroyed then finds no workers and an idle queue.
    for (const auto& worker : std::exchange(energyProductions, {})) worker->Destroy();
    // Unlike OnRemoveEmployee, this leaves HaveEmployee in the record, so the next Init staffs the
    // room again.
    DestroyEmployee();
    m_view->Destroy();
    m_view.Reset();
}

void Room::PutEnergyStorage() {
    // The pointer shares ownership of the whole RoomData but points at the storageData inside it.
    // The tank thus works on the very stock that ToLocalData saves, and keeps the record alive for
    // as long as it holds the pointer.
    m_storage = Make<EnergyStorage>(std::shared_ptr<EnergyStorageData>{m_data, &m_data->storageData});
    m_storage->Init();
    if (Node* place = m_view->GetNodeTransform("energyStorageParent")) m_storage->SetParent(*place, Vector3{0});
    if (const Node* stop = m_view->GetNodeTransform("TransportEnergyPoint")) m_transportEnergyPos = stop->Position();
}

void Room::TransportEnergy(const BigInteger& NeedEnergy, const Delegate<void(BigInteger)>& TransportOverCallBack) {
    TransportOverCallBack(m_storage->TransportEnergy(NeedEnergy));
}

void Room::SetRoomInScreen(bool IsInScreen) {
    for (const auto& worker : energyProductions) worker->Data.isInScreen = IsInScreen;
    m_data->storageData.isInScreen = IsInScreen;
}

// Returns false when the view has no station left, which ends the loops of Init and AddLv.
// IsInitData tells whether the record counts this worker already.
bool Room::CreateEnergyProduction(bool IsInitData) {
    EnergyProductionData data;
    data.SetData(m_data->OnceProductionEnergy, m_data->workTime, m_data->IdleTime);
    data.isAutoProduction = isAutoProduction;
    data.eEnergyProduction = static_cast<EEnergyProduction>(m_data->eRoom);
    // The offset is the number of workers made so far: 0 for the first, 2 for the third. It must
    // stay below kWorkerIdsPerRoom, or ids would run into the next room's.
    data.Sid = m_data->SID * kWorkerIdsPerRoom + static_cast<int>(energyProductions.size());
    data.roomID = m_data->SID;

    Owned<EnergyProduction> worker = Make<EnergyProduction>(std::move(data));
    // A worker that joins while the others are held is held too, and the queue releases it in its
    // turn. Once the queue is done, it may begin at once.
    worker->NeedWaitWork = m_queue.IsWaitWork;
    worker->InitEnergyProduction(*m_storage);
    worker->ChangeStateAction = {this, &Room::CheckWorkersReady};
    const auto buff = BuffManager::Instance().GetCurrWorldBuff(m_data->worldID);
    if (buff && buff->IsActive()) worker->UseBuff(-m_data->worldID);

    if (!PutEnrgyProduction(*worker)) {
        worker->Destroy();
        return false;
    }
    // Added only after it was placed, because PutEnrgyProduction takes the station from the size
    // of the list.
    energyProductions.push_back(std::move(worker));
    if (!IsInitData) ++m_data->EnergyProductionNum;
    // The room's income depends on the number of workers, so this must follow the increment.
    m_data->RefreshData();
    return true;
}

bool Room::PutEnrgyProduction(EnergyProduction& worker) {
    // Stations count from 1, as index 0 is the node that contains them. With two workers present,
    // the next one gets station 3.
    const int index = static_cast<int>(energyProductions.size()) + 1;
    Node* station = m_view->GetNextEnergyProductionParent(index);
    if (station) worker.SetParent(*station, Vector3{0}, m_view->EnergyTipShift(index));
    return station != nullptr;
}

void Room::RefreshEnergyProduction() {
    for (const auto& worker : energyProductions) {
        worker->Data.SetData(m_data->OnceProductionEnergy, m_data->workTime, m_data->IdleTime);
    }
}

void Room::RefreshNumbers() {
    m_data->RefreshData();
    RefreshEnergyProduction();
}

void Room::ClickRoom() {
    for (const auto& worker : energyProductions) worker->ClickProduction();
}

// At MaxLv this is false however much money there is, so the price of a further level is never
// charged.
bool Room::CanAffordLevel() const {
    return m_data->RoomLv < RoomDataManager::MaxLv &&
           GameManager::Instance().GetCurMoney() >= m_data->NextLevelCostGlods;
}

void Room::CkeckMoney() const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_OpenOnceLvUI, {m_data->SID, CanAffordLevel()});
}

void Room::ClickOnceLv() {
    // Tested again at the click, because the money may have changed since the button was last
    // told. AddLv itself charges nothing.
    if (!CanAffordLevel()) return;
    GameManager::Instance().ReductMoney(m_data->NextLevelCostGlods);
    AddLv(m_data->SID, m_data->RoomLv + 1);
}

void Room::OnBuildLv(const Args& args) {
    // A message without a level is ignored.
    if (const auto level = args.Find<int>(1)) AddLv(args.Get<int>(0), *level);
}

void Room::OpenRoomLvUI() const {
    // Set before the form opens, so that LvRoomData already gives this room when the form looks
    // for it.
    RoomDataManager::SetLvRoomData(m_data);
    UIManager::Instance().OpenUIForm(kLevelForm, UIGroupType::Window);
}

void Room::AddLv(int RoomId, int targetLv) {
    if (RoomId != m_data->SID) return;
    // Must come before the level changes, as it looks for the step up from level 1.
    if (RoomId == kFirstRoomId && m_data->RoomLv == 1) GuideSystem::SendGuideEvent(GuideConst::OverEvent::RoomLvBy2);

    // Kept now, because RefreshData replaces the stage with that of the new level.
    const auto oldStage = m_data->RoomIntervalData;
    m_data->RoomLv = targetLv;
    // Also limits the level: a target of 805 becomes 800, and the row below is looked up with the
    // limited value.
    m_data->RefreshData();
    CheckLoopGuid();
    if (oldStage && m_data->RoomIntervalData) RewardStages(m_data->RoomIntervalData->id - oldStage->id);

    const auto row = ConfisHelper::GetRoomResData(m_data->RoomLv);
    // Each success raises EnergyProductionNum by one, which ends the loop: from 2 workers to a
    // workerNumber of 4 takes two rounds. Without the break, a lack of stations would keep it
    // running forever.
    while (row && m_data->EnergyProductionNum < row->workerNumber) {
        if (!CreateEnergyProduction(false)) break;
    }
    RefreshEnergyProduction();
    m_view->Refresh(*m_data);
    RoomDataManager::SaveLocalData();

    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshRoomItemData, {RoomId});
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshCapacityShare);
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshRuningTimeCapacityShare);
}

// The panel that hears of the diamonds flies them to the wallet.
void Room::RewardStages(int stages) const {
    // Zero when the level stays within its stage, negative when it drops to an earlier one.
    if (stages <= 0) return;
    PlaySound(AudioDefine::LvStage);
    // Pays the reward of the stage now reached for each stage passed. Going from id 2 to id 4,
    // with a reward of 10 there, gives 20.
    const int diamonds = m_data->RoomIntervalData->reward * stages;
    if (RoomDataManager::isOpenRoomLVUI()) {
        MsgDispatcher::SendMessage(LogicEvent::Logic_PlayRoomLvStageEffect, {diamonds});
    } else {
        MsgDispatcher::SendMessage(LogicEvent::Logic_PlayRoomItemLvStageEffect, {diamonds, m_data->SID});
    }
}

}  // namespace ringside
