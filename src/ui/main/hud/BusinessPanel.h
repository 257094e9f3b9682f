#pragma once

#include "engine/tween/Tween.h"
#include "ui/main/common/ModuleGates.h"
#include "ui/main/common/Slots.h"

#include <map>

namespace ringside {

/// The left column of the main screen: the next goal, the lucky wheel and the super employees with their row of heads.
/// It also opens and closes the windows of those features.
class BusinessPanel final : public Widget {
public:
    void OnAwake() override;

private:
    void ListenToForms();
    void OnLuckyWheelBtnClick();
    void OnSurperEmployeeBtnClick();
    void OpenLuckyWheel();
    void OpenSuperEmployMainPlane(const Args& args);
    void CloseDrawCardGuide();

    void AddSuperEmployee(const Args& args);
    void AddHead(int id);
    void SetRowOpen(bool open);
    void RefreshTask();

    BoundButton m_LuckyWheelBtn_Btn = BindClick("luckyWheelBtn#btn", &BusinessPanel::OnLuckyWheelBtnClick);
    BoundButton m_SurperEmployeeBtn_Btn = BindClick("surperEmployeeBtn#btn", &BusinessPanel::OnSurperEmployeeBtnClick);
    BoundButton m_UpArrow_Btn = BindClick("surperEmployeeBtn#btn/upArrow#btn", {this, [this] { SetRowOpen(true); }});
    BoundNode m_EmployeeHeadGroup_Go = Bind("surperEmployeeBtn#btn/superEmployeeMask/employeeHeadGroup#go");
    BoundScroll m_Heads_Scroll = Bind("surperEmployeeBtn#btn/superEmployeeMask/employeeHeadGroup#go/Heads#scroll");
    BoundNode m_HeadList_Go = Bind("surperEmployeeBtn#btn/superEmployeeMask/employeeHeadGroup#go/Heads#scroll/List#go");
    BoundButton m_DownArrow_Btn =
        BindClick("surperEmployeeBtn#btn/superEmployeeMask/employeeHeadGroup#go/Heads#scroll/List#go/downArrow#btn",
                  {this, [this] { SetRowOpen(false); }});
    BoundNode m_Task_Go = Bind("Task#go");
    BoundNode m_Bg_Go = Bind("Task#go/mask/bg#go");
    BoundText m_Des_Text = Bind("Task#go/mask/bg#go/des#text");

    FormSlot luckyWheel;
    FormSlot superEmployeePlane;
    FormSlot superMainPlane;
    FormSlot drawCard;
    FormSlot superCashPanel;
    FormSlot openEmployeeGuide;
    /// For either celebration of a signing.
    FormSlot effectPanel;

    /// The heads, by the id of their super employee.
    std::map<int, Handle<WidgetBehaviour>> itemDic;
    Tween progressTweener;
    Tween m_rowSlide;
    Owned<ModuleGates> m_gates = Make<ModuleGates>();
};

}  // namespace ringside
