#pragma once

#include "economy/superemployees/SuperEmployeeData.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "framework/resource/ResPathDefine.h"
#include "ui/main/common/RowList.h"

namespace ringside::GameFramework::UI {

/// A row of the roster: a super employee's head, level and skills, or what unlocks them.
class SuperEmployViewItem final : public Widget {
public:
    void OnAwake() override;
    /// Takes a shared SuperEmployeeData.
    void RefreshData(const Args& arg) override;

private:
    void ShowLocked() const;
    void ShowUnlocked() const;
    /// Grows the row by what its skill lines need beyond the room that the template gives them.
    void FitToSkills(Vector3 textPlace) const;

    BoundImage m_ground = Bind("bg/Ground");
    BoundImage m_Head_Img = Bind("bg/Head#img");
    BoundImage m_Locked_Img = Bind("bg/Head#img/Locked#img");
    BoundNode m_Progress_Go = Bind("bg/Progress#go");
    BoundImage m_ProgressBar_Img = Bind("bg/Progress#go/progressDi/ProgressBar#img");
    BoundText m_ProgressTxt_Text = Bind("bg/Progress#go/progressDi/progressTxt#text");
    BoundText m_Level_Text = Bind("bg/Progress#go/progressDi/level#text");
    BoundNode m_TextArea_Go = Bind("bg/TextArea#go");
    BoundText m_Name_Text = Bind("bg/TextArea#go/Name#text");
    BoundText m_Quality_Text = Bind("bg/TextArea#go/Name#text/quality#text");
    BoundText m_Skill1Des_Text = Bind("bg/TextArea#go/VerText/skill1Des#text");
    BoundText m_Skill2Des_Text = Bind("bg/TextArea#go/VerText/skill2Des#text");
    Bound<VerticalLayoutGroup> m_skills = Bind("bg/TextArea#go/VerText");
    BoundImage m_Lock_Img = Bind("bg/Lock#img");

    std::shared_ptr<SuperEmployeeData> data;
    /// Where the template has the texts, which is their place while there is no bar below them.
    Vector3 m_plainTextPlace{0};
    Vector3 m_barPlace{0};
    Vector2 m_plainSize{0};
    float m_skillsRoom = 0;
};

/// The roster of super employees, and the button that buys a draw.
class SuperEmployeePanel final : public View {
public:
    void OnOpen() override;
    void OnClose() override { StopListening(); }

private:
    void Refresh();
    void OnGetSuperEmployeeClick() const;
    void OnCloseBtnClick() const;

    BoundScroll m_ListContainer_Scroll = Bind("Panel/MainPanel/ListContainer#scroll");
    BoundNode m_List_Go = Bind("Panel/MainPanel/ListContainer#scroll/List#go");
    BoundButton m_CloseBtn_Btn = BindClick("Panel/MainPanel/closeBtn#btn", &SuperEmployeePanel::OnCloseBtnClick);
    BoundButton m_GetSuperEmployee_Btn =
        BindClick("Panel/MainPanel/getSuperEmployee#btn", &SuperEmployeePanel::OnGetSuperEmployeeClick);

    RowList<SuperEmployViewItem> itemList{m_List_Go, ResPathDefine::WidgetPath::superEmployeeViewItem};
};

}  // namespace ringside::GameFramework::UI
