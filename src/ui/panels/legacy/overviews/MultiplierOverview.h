#pragma once

#include "ui/framework/Behaviours.h"

namespace ringside::GameFramework::UI {

/// The figures of one line of an overview, bound below `prefix`.
struct OverviewLine {
    OverviewLine(const Node& root, const std::string& prefix);

    BoundImage m_Shandian1_Img;
    BoundText m_CurMoney_Text;
    BoundImage m_MatchIcon_Img;
    BoundText m_MatchName_Text;
};

/// A window that lists multipliers: the one in force in a fixed first line, and the others in pooled rows.
class MultiplierOverview : public View {
public:
    void OnOpen() override;
    void OnClose() override;

protected:
    /// The main screen closes the window on `closeRequest`.
    explicit MultiplierOverview(std::string_view closeRequest) : m_closeRequest(closeRequest) {}

    virtual void Fill(const OverviewLine& head) = 0;
    void InitData();
    void AddRow(const std::string& path, const Args& record);

private:
    void RecycleRows();
    void OnCloseBtnClick() const;

    BoundNode m_List_Go = Bind("bg/ListContainer#scroll/List#go");
    OverviewLine m_head{GetNode(), "bg/ListContainer#scroll/List#go/item/"};
    BoundButton m_CloseBtn_Btn = BindClick("bg/closeBtn#btn", &MultiplierOverview::OnCloseBtnClick);

    std::string_view m_closeRequest;
    std::vector<Handle<Node>> worldList;
};

}  // namespace ringside::GameFramework::UI
