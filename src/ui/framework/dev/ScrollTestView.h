#pragma once

#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// Shows the scroll widgets at work: a recycling grid, a table of folding sections, and a puck on a spring.
class ScrollTestView final : public View {
public:
    void OnAwake() override;

private:
    void BuildGrid();
    void BuildTable();
    void OnPuckClick() const;

    BoundNode m_Lines_Go = Bind("bg/Grid#scroll/Lines#go");
    BoundNode m_Line_Go = Bind("Samples/Line#go");
    BoundNode m_Cell_Go = Bind("Samples/Cell#go");
    BoundNode m_Table_Go = Bind("bg/Table#scroll/Table#go");
    BoundButton m_Puck_Btn = BindClick("bg/Track/Puck#btn", &ScrollTestView::OnPuckClick);
    BoundButton m_CloseBtn_Btn = BindClick("bg/closeBtn#btn", &ScrollTestView::Close);
};

/// Screen-sized pages that glide into place. Its template does all the work.
class PagesTestView final : public View {
    BoundButton m_CloseBtn_Btn = BindClick("closeBtn#btn", &PagesTestView::Close);
};

}  // namespace ringside::GameFramework::UI
