/*
 * Fills an employee's head on the main screen and the panel that presents the same employee. The
 * two are linked by messages alone: a click on the head sends the open message with its employee,
 * while the panel draws whatever employee the refresh message brings. Both closing and the way to
 * the lucky wheel end in the panel's close message.
 */
#include "ui/panels/cards/SuperEmployMainPanel.h"

#include "club/staff/EmpoyeeExtension.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {

using namespace LogicEvent;

namespace {

constexpr float kFirstSkillY = -34;
constexpr float kOnlySkillY = -98;

}  // namespace

void SuperEmployeeItem::RefreshData(const Args& arg) {
    superEmployeeData = arg.Get<std::shared_ptr<SuperEmployeeData>>(0);
    auto* marker = GetNode().GetComponentInChildren<GuideArrowMono>(true);
    // Only the first employee's head keeps its guide marker; on the others, -1 replaces the SID.
    if (marker && superEmployeeData->SID != SuperEmployeeManager::kFirstEmployee) marker->SID = -1;
    m_ground.SetColor(EmpoyeeExtension::ToColor(superEmployeeData->eEmployee()));
    m_Head_Btn.SetSprite("SE_Head", superEmployeeData->Icon());
}

void SuperEmployeeItem::OnHeadClick() const {
    // Reports the click to the guide, for the one head that carries its marker.
    if (superEmployeeData->SID == SuperEmployeeManager::kFirstEmployee)
        GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickOfflineEmloyee);
    MsgDispatcher::SendMessage(Logic_OpenSuperEmployMainPlane, {superEmployeeData});
}

void SuperEmployMainPanel::OnAwake() {
    Listen(Logic_RefreshSuperEmployMainPlane, &SuperEmployMainPanel::RefreshData);
}

void SuperEmployMainPanel::RefreshData(const Args& arg) const {
    const auto employee = arg.Get<std::shared_ptr<SuperEmployeeData>>(0);
    m_ground.SetColor(EmpoyeeExtension::ToColor(employee->eEmployee()));
    m_Head_Img.SetSprite("SE_Head", employee->Icon());
    m_Level_Text.SetText(fmt::format("Lv {}", employee->level));
    m_Name_Text.SetText(employee->Name() + " here!");
    m_Quality_Text.SetText(employee->Des());
    // at(0) throws on an empty list, so each employee shown here needs at least one skill line for
    // this level and for the next.
    m_Des_Text.SetText(employee->CurrSkillDes.at(0));
    m_NextDes_Text.SetText(employee->NextLvSkillDes.at(0));

    // The second lines are filled for exactly two skills. NextLvSkillDes is then indexed
    // unchecked, so it has to be as long as CurrSkillDes.
    const bool hasTwoSkills = employee->CurrSkillDes.size() == 2;
    m_Des1_Text.SetText(hasTwoSkills ? employee->CurrSkillDes[1] : "");
    m_NextDes1_Text.SetText(hasTwoSkills ? employee->NextLvSkillDes[1] : "");
    // Set at each refresh, as the previous employee may have had another number of skills: a lone
    // skill sits at -98, the first of two at -34.
    m_Des_Text.GetNode()->SetLocalPosition({0, hasTwoSkills ? kFirstSkillY : kOnlySkillY, 0});
}

void SuperEmployMainPanel::OnSkipLuckyWheelClick() const {
    MsgDispatcher::SendMessage(Logic_OpenLuckyWheel);
    OnClosebtnClick();
}

void SuperEmployMainPanel::OnClosebtnClick() const {
    MsgDispatcher::SendMessage(Logic_CloseSuperEmployMainPlane);
}

}  // namespace ringside::GameFramework::UI
