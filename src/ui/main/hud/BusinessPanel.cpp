/*
 * Runs a side panel of the main screen: it opens and closes windows on messages, keeps a sliding
 * row of employee heads and shows the current goal. OnAwake sets up the listeners, fills the row
 * from the employees already known and applies the module gates. Later messages add heads through
 * AddHead, move the row through SetRowOpen and replay the goal through RefreshTask. It also fills
 * the shared SideColumn, whose band on the screen the elevator's gauge keeps clear of.
 */
#include "ui/main/hud/BusinessPanel.h"

#include "economy/GameManager.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "framework/resource/ResPathDefine.h"
#include "services/analytics/ReporterEventDefine.h"
#include "ui/framework/UITools.h"
#include "ui/main/common/SideColumn.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside {

using namespace LogicEvent;

namespace {

// Local y of the closed row; the open row stands at 0.
constexpr float kRowClosedY = 1236.3f;
constexpr float kRowSeconds = 0.3f;
constexpr float kTaskHiddenX = -340;
constexpr float kTaskSeconds = 0.2f;

}  // namespace

void BusinessPanel::OnAwake() {
    ListenToForms();
    Listen(Logic_AddSuperEmployee, &BusinessPanel::AddSuperEmployee);
    Listen(Logic_SuperEmployeeBuff, [this] { SetRowOpen(true); });
    for (const auto event : {Logic_RefreshMatchId, Logic_ReplaceBoxer, Logic_ClickGroupResearch, Logic_AddRoomCount}) {
        Listen(event, &BusinessPanel::RefreshTask);
    }

    for (const auto& [id, employee] : SuperEmployeeManager::dicSuperEmployeeData()) AddHead(id);
    // The row starts closed, so only the arrow that goes with a closed row shows, and only if
    // there are heads.
    m_UpArrow_Btn.SetActive(!itemDic.empty());
    m_DownArrow_Btn.SetActive(false);

    m_gates->Show(ModuleOpenConst::SuperEmployee, {m_SurperEmployeeBtn_Btn});
    m_gates->Show(ModuleOpenConst::LuckyWheel, {m_LuckyWheelBtn_Btn});
    m_gates->Show(ModuleOpenConst::roomUnLock, {m_Task_Go});
    RefreshTask();

    // The closed row of heads lies outside its mask, so it shows only while it is open.
    Shared<SideColumn>().parts = {m_LuckyWheelBtn_Btn.GetNode(), m_SurperEmployeeBtn_Btn.GetNode(),
                                  m_UpArrow_Btn->Find("Disc"), m_HeadList_Go.GetNode()};
}

// Windows.

void BusinessPanel::ListenToForms() {
    using enum UIGroupType;
    Listen(Logic_OpenLuckyWheel, &BusinessPanel::OpenLuckyWheel);
    Listen(Logic_OpenSuperEmployMainPlane, &BusinessPanel::OpenSuperEmployMainPlane);
    Listen(Logic_OpenDrawCardPanel, [this] { drawCard.Open(ResPathDefine::UIPath::DrawCard, Tips); });
    Listen(Logic_OpenSuperCashPanel, [this] { superCashPanel.Open(ResPathDefine::UIPath::SuperCashPanel, Resident); });
    // The qualifier is needed: inside the class the bare name finds the method AddSuperEmployee,
    // not the event.
    Listen(LogicEvent::AddSuperEmployee,
           [this] { openEmployeeGuide.Open(ResPathDefine::UIPath::DrawCardGuide, Tips); });
    // Both effects share the effectPanel slot, so the close message of either one closes what the
    // slot holds.
    Listen(Logic_OpenDocEffectPanel, [this] { effectPanel.Open(ResPathDefine::UIPath::ChangeBaseEffect, Tips); });
    Listen(Logic_OpenReplaceBoxerEffect,
           [this] { effectPanel.Take(ResPathDefine::UIPath::ReplaceBoxerEffect, Resident); });

    Listen(Logic_CloseLuckyWheel, [this] { luckyWheel.Close(); });
    Listen(Logic_CloseSuperEmployeePanel, [this] { superEmployeePlane.Close(); });
    Listen(Logic_CloseSuperEmployMainPlane, [this] { superMainPlane.Close(); });
    Listen(Logic_CloseDrawCardPanel, [this] { drawCard.Close(); });
    Listen(Logic_CloseSuperCashPanel, [this] { superCashPanel.Close(); });
    Listen(Logic_CloseDrawCardGuide, &BusinessPanel::CloseDrawCardGuide);
    Listen(Logic_CloseDocEffectPanel, [this] { effectPanel.Close(); });
    Listen(Logic_CloseReplaceBoxerEffect, [this] { effectPanel.Close(); });
}

void BusinessPanel::OnLuckyWheelBtnClick() {
    // Only a press of the button is counted; Logic_OpenLuckyWheel opens the same window without a
    // report.
    ReportCount(ReporterEventDefine::turntable_show_Click);
    OpenLuckyWheel();
}

void BusinessPanel::OnSurperEmployeeBtnClick() {
    ReportCount(ReporterEventDefine::SuperCrew_show_Click);
    superEmployeePlane.Open(ResPathDefine::UIPath::SuperEmployeePanel, UIGroupType::Window);
}

void BusinessPanel::OpenLuckyWheel() {
    luckyWheel.Open(ResPathDefine::UIPath::LuckyWheel, UIGroupType::Resident);
}

void BusinessPanel::OpenSuperEmployMainPlane(const Args& args) {
    // A message without an argument is ignored. Otherwise the argument is passed on by a second
    // message, sent only once Open has succeeded.
    if (args.Size() > 0 && superMainPlane.Open(ResPathDefine::UIPath::SuperEmployMainPanel, UIGroupType::Window)) {
        MsgDispatcher::SendMessage(Logic_RefreshSuperEmployMainPlane, {args[0]});
    }
}

void BusinessPanel::CloseDrawCardGuide() {
    // Without this check, a close message that finds no guide open would still slide the row open.
    if (!openEmployeeGuide.IsOpen()) return;
    openEmployeeGuide.Close();
    SetRowOpen(true);
}

// The row of heads.

void BusinessPanel::AddSuperEmployee(const Args& args) {
    for (const auto& drawn : args.Get<SuperEmployeeDraw>(0)) AddHead(drawn->id);
}

void BusinessPanel::AddHead(int id) {
    const auto employee = SuperEmployeeManager::Instance().GetSuperEmployeeById(id);
    // Skips an unknown id, an employee still at level 0 and one whose SID already has a head, so
    // callers may pass the same employee again.
    if (!employee || employee->level <= 0 || itemDic.contains(employee->SID)) return;
    WidgetBehaviour* head =
        UITools::CreateUIWidget(m_HeadList_Go.GetNode(), ResPathDefine::WidgetPath::superEmployeeItem);
    if (head) head->RefreshData({employee});
    itemDic[employee->SID] = head;
    // Moves the arrow back to the end of its siblings, behind a head that has just been added
    // among them.
    m_DownArrow_Btn->SetAsLastSibling();
}

void BusinessPanel::SetRowOpen(bool open) {
    if (itemDic.empty()) return;
    m_UpArrow_Btn.SetActive(!open);
    m_DownArrow_Btn.SetActive(open);
    if (open) m_Heads_Scroll.ScrollToTop();
    // Stops a slide still under way, so that two tweens do not pull the row to different heights.
    m_rowSlide.Kill();
    m_rowSlide = Tweens::LocalMoveY(*m_EmployeeHeadGroup_Go.GetNode(), open ? 0 : kRowClosedY, kRowSeconds);
}

// The goal.

void BusinessPanel::RefreshTask() {
    const Action showGoal{this, [this] {
                              // Read only once the bar has slid out, so the text changes out of
                              // sight and names the goal of that moment.
                              m_Des_Text.SetText(GameManager::Instance().GetGameProgress()->des);
                              // Kept in the same member, so that a later event can stop the way
                              // back as well as the way out.
                              progressTweener = Tweens::LocalMoveX(*m_Bg_Go.GetNode(), 0, kTaskSeconds);
                          }};
    progressTweener.Kill();
    // The way out and the way back take 0.2 seconds each, 0.4 in all.
    progressTweener = Tweens::LocalMoveX(*m_Bg_Go.GetNode(), kTaskHiddenX, kTaskSeconds).OnComplete(showGoal);
}

}  // namespace ringside
