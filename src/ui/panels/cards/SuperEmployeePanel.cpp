/*
 * Lists the roster of super employees and sells draws. The panel fills its rows on opening and
 * again whenever the message about a draw arrives. A row records the template's measures once in
 * OnAwake; RefreshData then shows it as locked, unlocked but not owned, or owned, and fits its
 * height to the skill texts. A purchase only opens the draw panel and charges the price; the new
 * levels come back through the message.
 */
#include "ui/panels/cards/SuperEmployeePanel.h"

#include "club/staff/EmpoyeeExtension.h"
#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "framework/util/StringTools.h"
#include "ui/panels/wheel/SuperCashPanels.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr Vector3 kOwnedTextPlace{130, 27, 0};

/// What a skill does now and, once its employee is recruited, at the next level.
std::string SkillLine(const SuperEmployeeData& employee, std::size_t skill) {
    const std::string& now = employee.CurrSkillDes.at(skill);
    // At level 0 the present text stands alone; from level 1 on, the next level's text follows it
    // in colour.
    return employee.level == 0 ? now
                               : fmt::format("{} <color=#B594FF>{}</color>", now, employee.NextLvSkillDes.at(skill));
}

}  // namespace

void SuperEmployViewItem::OnAwake() {
    // Measured once, before the row is first filled. FitToSkills starts from these values and not
    // from the row's present size, or each refresh would add to the growth of the one before.
    m_plainTextPlace = m_TextArea_Go->LocalPosition();
    m_barPlace = m_Progress_Go->LocalPosition();
    m_plainSize = GetNode().GetComponent<RectTransform>()->Size();
    m_skillsRoom = m_skills.GetComponent<RectTransform>()->Size().y;
}

void SuperEmployViewItem::RefreshData(const Args& arg) {
    data = arg.Get<std::shared_ptr<SuperEmployeeData>>(0);
    const bool isLocked = data->eSuperEState == ESuperEState::Lock;
    // An unlocked employee at level 0 can be drawn but has not been yet: the row then shows the
    // lock mark, a grey head and no bar.
    const bool isOwned = !isLocked && data->level > 0;
    m_Locked_Img.SetActive(isLocked);
    m_Lock_Img.SetActive(!isLocked && !isOwned);
    m_Head_Img.SetGrey(!isOwned);
    m_Progress_Go.SetActive(isOwned);
    if (isLocked) {
        ShowLocked();
    } else {
        ShowUnlocked();
    }
    // Comes last because it measures the skill texts that were set just above.
    FitToSkills(isOwned ? kOwnedTextPlace : m_plainTextPlace);
}

void SuperEmployViewItem::FitToSkills(Vector3 textPlace) const {
    // With room for 100 and texts that need 130, the row grows by 30. Shorter texts give 0, so the
    // row does not shrink below the template.
    const float grown = std::max(m_skills->PreferredSize().y - m_skillsRoom, 0.f);
    GetNode().GetComponent<RectTransform>()->SetSize({m_plainSize.x, m_plainSize.y + grown});
    // The name keeps its place below the top, and the bar its place above the bottom.
    const Vector3 half{0, grown / 2, 0};
    // Growth is shared between the two ends: a row that is 30 taller moves its texts up by 15 and
    // its bar down by 15.
    m_TextArea_Go->SetLocalPosition(textPlace + half);
    m_Progress_Go->SetLocalPosition(m_barPlace - half);
}

void SuperEmployViewItem::ShowLocked() const {
    m_Head_Img.SetSprite("Kit", "TileGrey");
    m_Name_Text.SetText("??????");
    m_Quality_Text.SetText("");
    m_Skill1Des_Text.SetLocalized("IDS_COMMON_4012");
    const std::string room = fmt::format("<color=#FE4B4B>NO.{}</color>", data->UnLockArgs());
    // The coloured number is inserted into the localized sentence, so each translation decides
    // where it stands.
    m_Skill2Des_Text.SetText(StringTools::Format(Localization::Get("IDS_COMMON_2009"), {room}));
    // The row may last have shown a single skill, which hides this line.
    m_Skill2Des_Text.SetActive(true);
}

void SuperEmployViewItem::ShowUnlocked() const {
    const Color quality = EmpoyeeExtension::ToColor(data->eEmployee());
    m_ground.SetColor(quality);
    m_Head_Img.SetSprite("SE_Head", data->Icon());
    m_Level_Text.SetText(fmt::format("Lv {}", data->level));
    m_Name_Text.SetText(data->Name());
    m_Quality_Text.SetText(EmpoyeeExtension::ToName(data->eEmployee()));
    m_Quality_Text.SetColor(quality);
    m_ProgressTxt_Text.SetText(fmt::format("{}/{}", data->Exp, data->MaxExp));
    // Both sides are cast first, since 3 / 4 in integers would leave the bar at 0 instead of 0.75.
    // MaxExp has to be above zero.
    m_ProgressBar_Img.SetFillAmount(static_cast<float>(data->Exp) / static_cast<float>(data->MaxExp));

    const bool hasTwoSkills = data->CurrSkillDes.size() == 2;
    m_Skill1Des_Text.SetText(SkillLine(*data, 0));
    m_Skill2Des_Text.SetActive(hasTwoSkills);
    // Skill 1 is read only when it exists; otherwise at() would throw.
    if (hasTwoSkills) m_Skill2Des_Text.SetText(SkillLine(*data, 1));
}

void SuperEmployeePanel::OnOpen() {
    // Listens before the first fill; OnClose stops it again, and the next opening reads the roster
    // afresh.
    Listen(Logic_AddSuperEmployee, &SuperEmployeePanel::Refresh);
    Refresh();
    m_ListContainer_Scroll.ScrollToTop();
}

void SuperEmployeePanel::Refresh() {
    const auto& roster = SuperEmployeeManager::dicSuperEmployeeData();
    // Row i shows the i-th entry in the roster's own order, and the row count follows the roster's
    // size.
    itemList.Show(roster.size(),
                  [&](SuperEmployViewItem& row, std::size_t i) { row.RefreshData({roster.nth(i)->second}); });
}

void SuperEmployeePanel::OnGetSuperEmployeeClick() const {
    // A refused request ends here, before a panel opens or diamonds are spent. The draw is made by
    // the panel that the message opens, which leaves the charge to this method.
    if (!RequestDraw()) return;
    MsgDispatcher::SendMessage(Logic_OpenDrawCardPanel);
    GameManager::Instance().ReductStone(spendStone);
}

void SuperEmployeePanel::OnCloseBtnClick() const {
    MsgDispatcher::SendMessage(Logic_CloseSuperEmployeePanel);
}

}  // namespace ringside::GameFramework::UI
