/*
 * Takes the elevator's portions into GameManager's stock and turns that stock into a boxer's
 * charge, driven by messages. A boxer who reaches the charging spot starts GaveEnergy, which fills
 * him frame by frame, takes the charge from the stock and tells him to leave. RefreshData has to
 * run before Start, which gives up without a record. GaveEnergy reads the capacity and speed
 * members on each frame, so upgrades and buffs act on a charge under way.
 */
#include "energy/lab/BioLab.h"

#include "economy/GameManager.h"
#include "economy/ModuleOpenConst.h"
#include "energy/Buffs.h"
#include "framework/update/UpdateManager.h"
#include "framework/util/Money.h"
#include "tutorial/GuideProcess.h"

#include <algorithm>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr float kBuffFactor = 2;
/// Hurries a charge that has become larger than the capacity.
constexpr int kOverCapacityBoost = 5;
/// The guide process that brings the first boxer itself.
constexpr int kOpeningGuideProcess = 1;

}  // namespace

void BioLab::RefreshData(const Args& arg) {
    data = arg.Get<std::shared_ptr<BioLabItemData>>(0);
    if (!data) return;
    EndSkill(*data);
    gaveEWhole = WithBoxerFactor(data->totalGainEnergy);
    gaveSpeed = WithBoxerFactor(data->gainEnergyspeed);
    if (HasEmployee()) AddEmployeeById(data->gainEmployee);
    MsgDispatcher::SendMessage(Logic_RefreshBioLabEmployee, {data});
    BindHireButtons();
    ShowPipeHireButton(true);
    ShowLabHireButton(true);
}

void BioLab::Start() {
    if (!data) return;
    // Subscribing comes before the boxer: he sends Logic_HaveEnergyBio as he wakes, and a listener
    // here answers it. BindCurrentWorld precedes him too, since he is handed data.
    Subscribe();
    BindCurrentWorld();
    FindAnchors();
    if (GuideProcess::Instance().currPId != kOpeningGuideProcess) BoxerGoToBioLab();
    MsgDispatcher::SendMessage(Logic_RefreshBioLabMessagePanel, {data});
    ShowLabHireButtonIfOpen();
    ShowPipeHireButtonIfOpen();
    if (IsWorldBuffActive()) RefreshSpeed(true);
}

void BioLab::Subscribe() {
    Listen(Logic_BoxerGoToBioLab, &BioLab::BoxerGoToBioLab);
    // The charge runs on UpdateManager, not on this script, which is why SwitchWorld stops the
    // routines of both.
    Listen(Logic_BoxerGoToBioLabGainEnergy, [this] { UpdateManager::Instance().StartCortinue(GaveEnergy()); });
    Listen(Logic_EnergyToBioLab, [](const Args& args) { GameManager::Instance().AddSaveE(args.Get<BigInteger>(0)); });
    Listen(Logic_RefreshBioLab, &BioLab::RefreshBioLab);
    Listen(Logic_RefreshMatchItemRender, &BioLab::SwitchWorld);
    Listen(Logic_RefreshMatchId, &BioLab::OnRefreshMatchId);
    Listen(Logic_AddEmployee, &BioLab::OnAddEmployee);
    Listen(Logic_RemoveEmployee, &BioLab::OnRemoveEmployee);
    Listen(Logic_EmployeeUseSkill, &BioLab::OnEmployeeUseSkill);
    Listen(Logic_RequestOpenEmployeeBagUI, &BioLab::OnRequestEmployeeBag);
    Listen(Logic_RefreshBioLabEmployee, &BioLab::OnRefreshEmployee);
    Listen(Logic_RefreshPipeEmployee, [this] { ShowPipeHireButton(true); });
    Listen(Channel(Logic_ModuleOpen, ModuleOpenConst::Employee0Guid), &BioLab::ShowLabHireButtonIfOpen);
    Listen(Channel(Logic_ModuleOpen, ModuleOpenConst::Employee1Guid), &BioLab::ShowPipeHireButtonIfOpen);
    Listen(Logic_HaveEnergyBio, [] {
        if (GameManager::Instance().GetCurSaveE() > 0) MsgDispatcher::SendMessage(Logic_TellBioHaveEnergy);
    });
    Listen(Logic_GuideCreateBoxerInBiolab, [this] { StartRoutine(CreateBoxerUnseen()); });
    Listen(Logic_ActiveBuff, [this](const Args& args) {
        if (StartsSpeedUp(args, BuffUtil::kLabBoxer)) RefreshSpeed(true);
    });
    Listen(Logic_UnActiveBuff, [this](const Args& args) {
        if (EndsSpeedUp(args, BuffUtil::kLabBoxer)) RefreshSpeed(false);
    });
    Listen(Logic_SuperEmployeeBuff, &BioLab::RefreshBioLab);
    Listen(Channel(Logic_ModuleOpen, ModuleOpenConst::energyModule), &BioLab::ShowBoxerIfOpen);
}

void BioLab::FindAnchors() {
    const Node& lab = GetNode();
    rightPoint = lab.Find("rightPoint");
    leftDownPoint = lab.Find("leftDownPoint");
    leftPoint = lab.Find("leftPoint");
    upPoint = lab.Find("upPoint");
    leftEmployeePoint = lab.Find("leftEmployPoint");
    rightEmployeePoint = lab.Find("rightEmployeePoint");
    UpDateEnergyUI = lab.Find("UpDateEnergyUI");
}

void BioLab::Update() {
    if (!data) return;
    MsgDispatcher::SendMessage(Logic_UpDateBioLabMessagePanel,
                               {rightPoint, leftDownPoint, leftPoint, upPoint, leftEmployeePoint, rightEmployeePoint});
    MsgDispatcher::SendMessage(Logic_UpDateEnergyUI, {UpDateEnergyUI});
}

void BioLab::BindCurrentWorld() {
    xuqi = SelectWorldEffect(GetNode(), "xuqi");
    GameManager& economy = GameManager::Instance();
    data = economy.GetCurBioLabItemData();
    data->SID = GameManager::kBioLabOwnerBase + economy.GetCurMatchId();
    economy.SetBioLabInstanceId(data->SID);
    economy.SetCurBioLabItemDataByData(data);
}

void BioLab::SwitchWorld() {
    // The employee goes first, so that a running skill ends in the record of its own world.
    employeeInterface.Vacate();
    // He has to be gone at once: BoxerGoToBioLab below makes no boxer while myBoxer still holds
    // one.
    DestroyImmediate(myBoxer);
    StopAllRoutines();
    // A charge left running would end after the switch, take its amount from the stock then and
    // send the new boxer off with it.
    UpdateManager::Instance().StopAllRoutines();

    BindCurrentWorld();
    RefreshNumbers();
    MsgDispatcher::SendMessage(Logic_RefreshBioLabEmployee, {data});
    BoxerGoToBioLab();
    if (HasEmployee()) AddEmployeeById(data->gainEmployee);
}

void BioLab::OnRefreshMatchId() {
    MsgDispatcher::SendMessage(Logic_RefreshBioLabMessagePanel, {GameManager::Instance().GetCurBioLabItemData()});
    // SwitchWorld leaves the speed without the buff factor; here it is set again if a world buff
    // is active.
    if (IsWorldBuffActive()) RefreshSpeed(true);
}

void BioLab::RefreshBioLab() {
    data = GameManager::Instance().GetCurBioLabItemData();
    MsgDispatcher::SendMessage(Logic_RefreshBioLabMessagePanel, {data});
    RefreshNumbers();
}

// This drops the factor of a buff that is running.
void BioLab::RefreshNumbers() {
    gaveEWhole = WithBoxerFactor(data->totalGainEnergy);
    RefreshSpeed(false);
}

void BioLab::RefreshSpeed(bool isBuffed) {
    // Worked out from the record, not from the present gaveSpeed, so a second call with true does
    // not add the factor twice.
    const BigInteger speed = WithBoxerFactor(data->gainEnergyspeed, isBuffed ? kBuffFactor : 1);
    gaveSpeed = Util::MulityWithFloat(speed, data->upGaveEnergySpeed);
}

// The charge is fixed at the start and leaves the stock only at the end, so one that is cut short costs nothing.
Routine BioLab::GaveEnergy() {
    // With a capacity of 500 and a stock of 300 the charge is 300. An empty stock gives 0: the
    // loop is skipped, but the messages at the end still go out, for the boxer waits for them.
    const BigInteger whole = std::min(gaveEWhole, GameManager::Instance().GetCurSaveE());
    if (whole > 0 && xuqi) xuqi->Play();

    int boost = 1;
    for (BigInteger received; received < whole;) {
        // At first whole is not above the capacity, so this holds only after a drop: with 500 to
        // give, 100 given and a capacity now of 200, 400 is left and the boost sets in. It then
        // stays until the charge ends.
        if (whole - received > gaveEWhole) boost = kOverCapacityBoost;
        received += FrameAmount(gaveSpeed * boost);
        MsgDispatcher::SendMessage(Logic_RefreshBoxerHeadEnergy, {received, whole});
        co_await NextFrame{};
    }

    // whole and not received, which can pass it: 100 at 30 a frame ends at 120.
    GameManager::Instance().ReductSaveE(whole);
    if (xuqi) xuqi->Stop();
    MsgDispatcher::SendMessage(Logic_RefreshBoxerHeadEnergy, {whole, whole});
    // The boxer takes item 0 as his charge, where 0 makes him weak, item 1 as the record and item
    // 2 for his bar.
    MsgDispatcher::SendMessage(Logic_BoxerFormBioLabToEntrance, {whole, data, whole});
}

}  // namespace ringside::GameFramework::UI
