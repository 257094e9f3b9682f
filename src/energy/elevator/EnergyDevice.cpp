/*
 * Sets the elevator up from a world's record and keeps its figures and gauge in step with it.
 * RefreshData has to come before Start, which does nothing without a record; it works out the
 * speeds, builds the rides from them and may start the first trip. Later upgrades go through
 * RefreshNumbers, which lets a running trip go on with the new speed and capacity. A tap sets out
 * only when there is no employee and no trip under way.
 */
#include "energy/elevator/EnergyDevice.h"

#include "club/RoomManager.h"
#include "economy/GameManager.h"
#include "economy/ModuleOpenConst.h"
#include "energy/taps/ClickForBuff.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/Money.h"
#include "framework/util/NodeUtil.h"
#include "tutorial/GuideSystem.h"
#include "ui/framework/UITools.h"

#include <algorithm>

namespace ringside {
namespace {

using namespace LogicEvent;

constexpr float kFullGauge = 14.5f;
constexpr Vector3 kTapBoxCenter{1.126f, 1.85f, -0.29f};
constexpr Vector3 kTapBoxSize{2.82f, 3.79f, 2.15f};
constexpr Vector3 kHintPosition{1.05f, 0.58f, 0.81f};
constexpr Vector3 kHintRotation{0, 145, 0};

}  // namespace

void EnergyDevice::Awake() {
    m_hint = Make<TapHint>(ELoopGuide::Elevator, GetNode(), kHintPosition, kHintRotation);
    xishou = SelectWorldEffect(GetNode(), "xishou");
}

void EnergyDevice::RefreshData(const Args& arg) {
    data = arg.Get<std::shared_ptr<PipeItemData>>(0);
    if (!data) return;
    EndSkill(*data);
    isAutoProduction = data->gainEmployee != GameManager::kNoEmployee;
    // isInit turns true only when Run finds a room, so these steps repeat with each call until
    // then.
    if (!isInit) {
        RoomManager::Instance().ChangeGroup(GameManager::Instance().GetCurMatchId());
        FindParts();
    }

    total = WithBoxerFactor(data->totalEnergyAbsorption);
    gainSpeed = WithBoxerFactor(data->gainEnergyspeedspeed) * buffSpeed;
    moveSpeed = static_cast<float>(data->moveSpeed) * static_cast<float>(buffSpeed);
    // After moveSpeed, which the rides are built with, and before StartTrip, which restarts one of
    // them.
    CreateRides();

    auto& tapBox = GetNode().GetOrAddComponent<BoxCollider>();
    tapBox.center = kTapBoxCenter;
    tapBox.size = kTapBoxSize;

    if (isAutoProduction && !isInit) StartTrip();
    if (!energyValue) {
        energyValue = UITools::CreateUIWidget(GetNode().Find("EnergyObj"), ResPathDefine::WidgetPath::EnergyValuePanel);
    }
    RefreshGauge();
    MsgDispatcher::SendMessage(Logic_RefreshPipeEmployee, {data});
}

void EnergyDevice::FindParts() {
    modleEffect = GetNode().GetComponentInChildren<ModleStreamerEffect>();
    down = GetNode().Find("PQ_big");
    up = GetNode().Find("PQ_small");
    water = GetNode().Find("Collector1/Collector_03");
    ShowArrows(false, false);
}

void EnergyDevice::Start() {
    if (!data) return;
    GetNode().AddComponent<ClickDevice>();
    Subscribe();
    if (isAutoProduction) AddEmployee(data->gainEmployee);
    ShowIfOpen();
    RefreshSweep();
    MsgDispatcher::SendMessage(Logic_HaveEnergy);
    // The listeners hear only of later changes, so a buff already active is taken up here.
    if (IsWorldBuffActive()) SetBuffed(true, true);

    GameManager& economy = GameManager::Instance();
    // The SID goes into the record before the record is handed over below: match 3 gets
    // kPipeOwnerBase + 3.
    data->SID = GameManager::kPipeOwnerBase + economy.GetCurMatchId();
    economy.SetDeviceInstanceId(data->SID);
    economy.SetPipeDataByData(data);
}

void EnergyDevice::Subscribe() {
    Listen(Logic_BuildRoom, &EnergyDevice::OnBuildRoom);
    Listen(Logic_UpEnergyDevice, &EnergyDevice::RefreshNumbers);
    Listen(Logic_AddEmployee, &EnergyDevice::OnAddEmployee);
    Listen(Logic_RemoveEmployee, &EnergyDevice::OnRemoveEmployee);
    Listen(Logic_EmployeeUseSkill, &EnergyDevice::OnEmployeeUseSkill);
    Listen(Logic_RequestOpenEmployeeBagUI, &EnergyDevice::OnRequestEmployeeBag);
    Listen(Channel(Logic_ModuleOpen, ModuleOpenConst::energyDeviceModule), &EnergyDevice::ShowIfOpen);
    Listen(Logic_RoomHaveEnergy, [this] { m_hint->Suggest(!isrun); });
    Listen(Logic_ActiveBuff, &EnergyDevice::OnActiveBuff);
    Listen(Logic_UnActiveBuff, &EnergyDevice::OnUnActiveBuff);
    Listen(Logic_SuperEmployeeBuff, &EnergyDevice::RefreshNumbers);
}

void EnergyDevice::OnDestroy() {
    StopListening();
    m_hint.Reset();
    runTween.Kill();
    runTween2.Kill();
}

void EnergyDevice::OnMouseDown() {
    // With no rooms Run would start no ride, so ArriveHome would not come to clear click, and
    // later taps would be refused.
    if (IsPointerOverUI() || RoomManager::Instance().CurrGroupRoomCount() == 0) return;
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickElevator);
    GuideProcess::Instance().UseLoopGuide(ELoopGuide::Elevator);
    if (click || isAutoProduction || isrun) return;
    m_hint->RemoveArrow();
    StartTrip();
    click = true;
}

void EnergyDevice::ShowIfOpen() {
    GetNode().SetActive(GameManager::Instance().IsModuleOpen(ModuleOpenConst::energyDeviceModule));
}

void EnergyDevice::RefreshNumbers() {
    data = GameManager::Instance().GetCurPipeItemData();
    total = WithBoxerFactor(data->totalEnergyAbsorption);
    RefreshSpeeds();
    RefreshGauge();
}

// Works from the record each time, so repeated calls do not pile up factors. A record speed of 2
// with upMoveSpeed 1.5 and buffSpeed 2 gives 6. Retarget passes it to a ride under way, and
// StartRun reads gainSpeed anew each frame.
void EnergyDevice::RefreshSpeeds() {
    gainSpeed = Util::MulityWithFloat(WithBoxerFactor(data->gainEnergyspeedspeed), data->upGainEnergySpeed) * buffSpeed;
    moveSpeed = static_cast<float>(data->moveSpeed) * data->upMoveSpeed * static_cast<float>(buffSpeed);
    Retarget();
}

void EnergyDevice::RefreshGauge() {
    // The load can exceed a capacity that has dropped, so the share is capped: 150 of 100 gives a
    // scale of 14.5, and 50 of 100 gives 7.25.
    if (water) ViewExtension::SetLocalScaleY(*water, kFullGauge * std::min(Util::Division(saveE, total), 1.0f));
    if (energyValue) energyValue->RefreshData({data, saveE});
}

void EnergyDevice::RefreshSweep() {
    // These are the flags that make OnMouseDown refuse a trip, so a change to one of them calls
    // for a refresh.
    if (modleEffect) modleEffect->ShowEffect(!click && !isAutoProduction && !isrun);
}

}  // namespace ringside
