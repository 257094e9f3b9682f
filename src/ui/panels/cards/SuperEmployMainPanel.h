#pragma once

#include "economy/superemployees/SuperEmployeeData.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// An owned super employee's head on the main screen, which opens the SuperEmployMainPanel.
class SuperEmployeeItem final : public Widget {
public:
    /// Takes a shared SuperEmployeeData.
    void RefreshData(const Args& arg) override;

private:
    void OnHeadClick() const;

    BoundImage m_ground = Bind("Ground");
    BoundButton m_Head_Btn = BindClick("Head#btn", &SuperEmployeeItem::OnHeadClick);

    std::shared_ptr<SuperEmployeeData> superEmployeeData;
};

/// Introduces one super employee, with the skills of this level and of the next.
class SuperEmployMainPanel final : public View {
public:
    void OnAwake() override;

private:
    void RefreshData(const Args& arg) const;
    void OnSkipLuckyWheelClick() const;
    void OnClosebtnClick() const;

    BoundImage m_ground = Bind("bg/Ground");
    BoundImage m_Head_Img = Bind("bg/Head#img");
    BoundText m_Level_Text = Bind("bg/Head#img/level#text");
    BoundText m_Name_Text = Bind("bg/HiText/name#text");
    BoundText m_Quality_Text = Bind("bg/quality#text");
    BoundText m_Des_Text = Bind("bg/des#text");
    BoundText m_NextDes_Text = Bind("bg/des#text/nextDes#text");
    BoundText m_Des1_Text = Bind("bg/des1#text");
    BoundText m_NextDes1_Text = Bind("bg/des1#text/nextDes1#text");
    BoundButton m_SkipLuckyWheel_Btn = BindClick("bg/SkipLuckyWheel#btn", &SuperEmployMainPanel::OnSkipLuckyWheelClick);
    BoundButton m_Closebtn_Btn = BindClick("bg/closebtn#btn", &SuperEmployMainPanel::OnClosebtnClick);
};

}  // namespace ringside::GameFramework::UI
