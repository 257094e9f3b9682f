#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "tutorial/SuperEmployeeCard.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// Makes one draw of super employees, which its opener pays for. It deals a card for each employee drawn, and then
/// presents those who are new.
class DrawCard final : public View {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void AddSuperEmployee(const Args& arg);
    Routine CreateCard();
    void OnCloseListBtnClick();
    Routine ShowUnLockPanel();
    void RefreshUnLockItem(const SuperELvStateData& drawn) const;

    BoundNode m_Bg_Go = Bind("bg#go");
    BoundNode m_UnLockPanel_Go = Bind("bg#go/UnLockPanel#go");
    BoundNode m_Kuang_Go = Bind("bg#go/UnLockPanel#go/light/kuang#go");
    SuperEmployeeCard m_recruit{GetNode(), "bg#go/UnLockPanel#go/light/kuang#go"};
    BoundText m_recruitName = Bind("bg#go/UnLockPanel#go/light/kuang#go/Name");
    BoundText m_recruitSkills = Bind("bg#go/UnLockPanel#go/Skills");
    Bound<ParticleSystem> m_confetti = Bind("bg#go/UnLockPanel#go/Confetti");
    BoundNode m_ListCardPanel_Go = Bind("bg#go/ListCardPanel#go");
    BoundNode m_List_Go = Bind("bg#go/ListCardPanel#go/ListContainer#scroll/List#go");
    BoundButton m_CloseListBtn_Btn =
        BindClick("bg#go/ListCardPanel#go/closeListBtn#btn", &DrawCard::OnCloseListBtnClick);

    SuperEmployeeDraw lvState;
    std::vector<Handle<Node>> widgetDic;
    std::vector<Tween> tweenersList;
};

}  // namespace ringside::GameFramework::UI
