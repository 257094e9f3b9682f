#pragma once

#include "club/staff/EmployeeData.h"
#include "engine/core/BigInteger.h"
#include "ui/framework/View.h"
#include "ui/main/common/RowList.h"
#include "ui/main/staff/EmployeeFace.h"

namespace ringside::GameFramework::UI {

/// An employee's card in the staff window, with the button that assigns or dismisses.
class EmployeeItem final : public Widget {
public:
    void Refresh(std::shared_ptr<EmployeeData> employee, const std::string& owerName);

    /// Told of the employee, and whether it was the button that assigns.
    Delegate<void(std::shared_ptr<EmployeeData>, bool)> OnClick;

private:
    void OnBtnFireClick() const { OnClick(Data, false); }
    void OnBtnHireClick() const { OnClick(Data, true); }

    EmployeeFace m_face{GetNode(), "EmployyeeDisc", "SkillDisc"};
    BoundText m_TxtOwerName_Text = Bind("EmployyeeDisc/txtOwerName#text");
    BoundButton m_BtnFire_Btn = BindClick("btnFire#btn", &EmployeeItem::OnBtnFireClick);
    BoundButton m_BtnHire_Btn = BindClick("btnHire#btn", &EmployeeItem::OnBtnHireClick);

    std::shared_ptr<EmployeeData> Data;
};

/// The staff window of a room, the elevator or the lab: it recruits, assigns and dismisses.
class EmployeeBagUI final : public View {
public:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

    /// Brings the sponsor once all three kinds of staff can be hired. The tutorial does that by itself.
    static void CheckAllEEmployeeModuleOpen();

private:
    void OpenEmployeeBagUI(const Args& args);
    void CheckGuideID() const;
    void ReshUI();
    void SetTextColor() const;
    bool CanRecruit() const;

    void OnBtnRecruitClick();
    /// A tap on the greyed button: the refusal, and the price that stands in the way.
    void RefuseRecruit() const;
    void OnClickEmployeeItem(std::shared_ptr<EmployeeData> employee, bool IsRecruit);
    /// Does nothing at a workplace that has an employee.
    void SetAutoHire(const std::shared_ptr<EmployeeData>& employee) const;
    void FinishChange();
    void OnBtnCloseClick() const;

    BoundButton m_BtnClose_Btn = BindClick("BG/btnClose#btn", &EmployeeBagUI::OnBtnCloseClick);
    BoundText m_TxtRoomName_Text = Bind("BG/titleBG/txtRoomName#text");
    BoundScroll m_list = Bind("Middle/Scroll View");
    BoundNode m_emptyList = Bind("Middle/Nobody");
    BoundButton m_BtnRecruit_Btn = BindClick("btnRecruit#btn", &EmployeeBagUI::OnBtnRecruitClick);
    BoundText m_recruitLabel = Bind("btnRecruit#btn/Face/Label");
    BoundText m_TxtNeedGolds_Text = Bind("txtNeedGolds#text");
    BoundNode m_HideArrowParent_Go = Bind("HideArrowParent#go");

    static constexpr char kCard[] = "Prefabs/UI/EmployeeBag/EmployeeItem";
    RowList<EmployeeItem> currItem{Bind("Middle/objCurrEmployee#go"), kCard};
    RowList<EmployeeItem> employeeItems{Bind("Middle/Scroll View/Viewport/btnEmployeeParent#go"), kCard};

    EEmployeeType type = EEmployeeType::roomEmployee;
    int owerId = 0;
    std::string owerName;
    BigInteger nextCost;
    bool m_pressedGreyed = false;  // Whether the Recruit button was greyed when last pressed.
};

}  // namespace ringside::GameFramework::UI
