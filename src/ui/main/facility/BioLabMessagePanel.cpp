/*
 * Keeps what floats over the lab and the elevator in step with the game by listening to messages.
 * The lab's record is held in `data`, while the elevator's is mostly fetched from the game manager
 * at the moment of use. RefreshMatchId is the widest redraw and reaches stages, badges, hire
 * buttons, icons and multipliers; the other messages redraw only their own part.
 */
#include "ui/main/facility/BioLabMessagePanel.h"

#include "club/staff/EmployeeData.h"
#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "framework/util/MoneyText.h"
#include "services/analytics/ReporterEventDefine.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside {

using namespace LogicEvent;

namespace {

std::shared_ptr<PipeItemData> Pipe() {
    return GameManager::Instance().GetCurPipeItemData();
}

// Serves both record types, as it reads nothing but gainEmployee. A null record leaves the button
// as it was.
template <class Record>
void ShowWhileUnstaffed(const BoundButton& hire, const std::shared_ptr<Record>& facility) {
    if (facility) hire.SetActive(facility->gainEmployee == GameManager::kNoEmployee);
}

// Both windows are counted under the same analytics event.
void OpenWindow(std::string_view event, const Args& record) {
    ReportCount(ReporterEventDefine::Room_LVup_Show);
    MsgDispatcher::SendMessage(event, record);
}

void HireForLab() {
    MsgDispatcher::SendMessage(
        Logic_OpenEmployeeBagUI,
        {EEmployeeType::E1, GameManager::Instance().GetBioLabInstanceId(), Localization::Get("IDS_COMMON_4")});
}

void HireForElevator() {
    MsgDispatcher::SendMessage(
        Logic_OpenEmployeeBagUI,
        {EEmployeeType::E2, GameManager::Instance().GetDeviceInstanceId(), Localization::Get("IDS_COMMON_16")});
}

}  // namespace

// Money alone decides which of the two level labels shows, while the arrow and the button also
// need a level to be left. If one more level is affordable but none is left, the normal label
// shows, the arrow is hidden and the button does not react.
void BioLabMessagePanel::Badge::Show(const FacilityLevels& facility) const {
    const bool isAffordable = facility.CanAfford(1);
    const bool canLevel = isAffordable && facility.LevelsLeft() > 0;
    level.SetNumber(facility.Level());
    level.SetActive(isAffordable);
    greyLevel.SetNumber(facility.Level());
    greyLevel.SetActive(!isAffordable);
    arrow.SetActive(canLevel);
    button.SetInteractable(canLevel);
}

void BioLabMessagePanel::StageFrame::Show(const FacilityLevels& facility) const {
    const LevelStage& stage = facility.Stage();
    // A stageIndex of 2 shows children 0, 1 and 2, so three stars.
    for (int i = 0; i < stars->ChildCount(); ++i) stars->GetChild(i).SetActive(i <= stage.stageIndex);
    picture.SetSprite("Alpha", "RoomLvBG" + std::to_string(stage.stageId));
    progress.SetSprite("Alpha", progressSprite);
    // In a stage from level 11 to 20, level 15 fills (15 - 11) / 10 = 0.4 of the bar and level 20
    // fills 0.9.
    progress.SetFillAmount(stage.Progress(facility.Level()));
}

void BioLabMessagePanel::AutoInitComponent(Node& /*root*/) {
    // The callbacks read the record when tapped, not when bound, so they follow `data` when it is
    // replaced.
    BindClick("rightPoint#go/bg#btn", {this, [this] { OpenWindow(Logic_OpenBioLabPanel, {data}); }});
    BindClick("leftDownPoint#go/effientBg#btn", [] { OpenWindow(Logic_OpenEnergyDevicePanel, {Pipe()}); });
    m_labBadge.button.OnClick({this, [this] { FacilityLevels{data}.Buy(1, m_labBadge.arrow.Position()); }});
    m_pipeBadge.button.OnClick({this, [this] { FacilityLevels{Pipe()}.Buy(1, m_pipeBadge.arrow.Position()); }});
    m_GetEmployeeBtn_Btn.OnClick(&HireForLab);
    m_PipeEmployee_Btn.OnClick(&HireForElevator);
}

void BioLabMessagePanel::OnAwake() {
    ListenToRecords();
    Listen(Logic_RefreshStarBoxerMu, &BioLabMessagePanel::RefreshMultipliers);
    Listen(Logic_SuperEmployeeBuff, &BioLabMessagePanel::RefreshMultipliers);
    Listen(Logic_UpDateBioLabMessagePanel, &BioLabMessagePanel::UpDatePos);
    // Has to come before the gates: they run at once, and the one for the lab's hire button reads
    // `data` if its module is open.
    RefreshMatchId();
    ApplyModuleGates();
}

void BioLabMessagePanel::RefreshData(const Args& arg) {
    // Without a record in the arguments the present one stays, and the call is a plain redraw.
    data = arg.Find<std::shared_ptr<BioLabItemData>>(0).value_or(data);
    RefreshStages();
    ShowWhileUnstaffed(m_GetEmployeeBtn_Btn, data);
    ShowWhileUnstaffed(m_PipeEmployee_Btn, Pipe());
}

void BioLabMessagePanel::ListenToRecords() {
    Listen(Logic_RefreshMoney, &BioLabMessagePanel::RefreshBadges);
    Listen(Logic_RefreshDeviceBtn, &BioLabMessagePanel::RefreshBadges);
    Listen(Logic_RefreshBioLabUpBtn, [this] {
        // Fetched before the badges are drawn, so that they show the record the game manager now
        // holds.
        data = GameManager::Instance().GetCurBioLabItemData();
        RefreshBadges();
    });
    Listen(Logic_RefreshMatchId, &BioLabMessagePanel::RefreshMatchId);
    Listen(Logic_UpEnergyDevice, &BioLabMessagePanel::RefreshStages);

    Listen(Logic_RefreshBioLabEmployee, [this](const Args& args) {
        data = args.Find<std::shared_ptr<BioLabItemData>>(0).value_or(data);
        ShowWhileUnstaffed(m_GetEmployeeBtn_Btn, data);
    });
    // This message brings the elevator's record along; the handler for Logic_GainPipeEmployee
    // reads no arguments and asks the game manager instead.
    Listen(Logic_RefreshPipeEmployee, [this](const Args& args) {
        ShowWhileUnstaffed(m_PipeEmployee_Btn, args.Get<std::shared_ptr<PipeItemData>>(0));
    });
    Listen(Logic_GainPipeEmployee, [this] { ShowWhileUnstaffed(m_PipeEmployee_Btn, Pipe()); });
}

void BioLabMessagePanel::ApplyModuleGates() {
    using namespace ModuleOpenConst;
    m_gates->Show(biolabAndBoxerModule, {Bind("rightPoint#go"), Bind("leftDownPoint#go")});
    // Both buttons lie under rightPoint#go, which has a gate of its own, so they can be seen only
    // when both modules are open.
    m_gates->Show(SuperEmployee,
                  {Bind("rightPoint#go/worldMuPanelBtn#btn"), Bind("rightPoint#go/replaceBoxerMuBtn#btn")});
    m_gates->Add(Employee0Guid,
                 {this, [this](bool isOpen) {
                      m_GetEmployeeBtn_Btn.SetInteractable(isOpen);
                      // Needs an open module and a vacant post. The test of isOpen comes first, so
                      // a closed module never touches the record.
                      m_GetEmployeeBtn_Btn.SetActive(isOpen && data->gainEmployee == GameManager::kNoEmployee);
                  }});
    m_gates->Add(Employee1Guid,
                 {this, [this](bool isOpen) {
                      m_PipeEmployee_Btn.SetInteractable(isOpen);
                      m_PipeEmployee_Btn.SetActive(isOpen && Pipe()->gainEmployee == GameManager::kNoEmployee);
                  }});
}

void BioLabMessagePanel::RefreshBadges() const {
    m_labBadge.Show(FacilityLevels{data});
    m_pipeBadge.Show(FacilityLevels{Pipe()});
}

// Redraws the badges as well, since a new level changes both. The reverse is not needed: a change
// of money reaches only RefreshBadges.
void BioLabMessagePanel::RefreshStages() const {
    m_labFrame.Show(FacilityLevels{data});
    m_pipeFrame.Show(FacilityLevels{Pipe()});
    RefreshBadges();
}

void BioLabMessagePanel::RefreshMatchId() {
    // Goes through RefreshData so that the new world's record replaces `data` before anything is
    // drawn from it.
    RefreshData({GameManager::Instance().GetCurBioLabItemData()});
    ShowEnergyIcon(m_Shandian1_Img);
    ShowEnergyIcon(m_Shandian2_Img);
    RefreshMultipliers();
}

void BioLabMessagePanel::RefreshMultipliers() const {
    const GameManager& game = GameManager::Instance();
    // Shown without the "x" that MultiplierText puts before the figure below.
    m_WorldMuTxt_Text.SetText(ViewExtension::ToTextStr(game.WorldMu(game.GetCurMatchId())));
    m_ReplaceBoxerMuTxt_Text.SetText(MultiplierText(FacilityMultiplier()));
}

void BioLabMessagePanel::UpDatePos(const Args& anchors) const {
    // Anchor i moves group i, so the sender must list its anchors in the order of m_groups. An
    // empty handle leaves its group where it is.
    for (int i = 0; i < std::ssize(m_groups); ++i) FollowAnchor(m_groups[i], anchors.Get<Handle<Node>>(i));
}

}  // namespace ringside
