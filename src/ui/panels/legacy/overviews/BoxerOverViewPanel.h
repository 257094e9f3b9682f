#pragma once

#include "ui/panels/legacy/overviews/MultiplierOverview.h"

namespace ringside::GameFramework::UI {

/// One tier of boxer, its multiplier, and whether it is retired, in use or not signed.
class BoxerViewItem final : public Widget {
public:
    void OnAwake() override { Listen(LogicEvent::Logic_RefreshMatchId, &BoxerViewItem::RefreshMatchId); }
    /// Takes the tier's record.
    void RefreshData(const Args& arg) override;

private:
    void RefreshMatchId() const;

    OverviewLine m_line{GetNode(), ""};
    BoundText m_StateTxt_Text = Bind("stateTxt#text");
    BoundText m_Retirement_Text = Bind("retirement#text");
    BoundText m_NotSign_Text = Bind("notSign#text");
};

/// Lists the current world's tiers of boxer, under the one in force or the visiting star.
class BoxerOverViewPanel final : public MultiplierOverview {
public:
    BoxerOverViewPanel() : MultiplierOverview(LogicEvent::Logic_CloseBoxerDesPanel) {}

    void OnOpen() override;
    void OnClose() override;

private:
    void Fill(const OverviewLine& head) override;
};

}  // namespace ringside::GameFramework::UI
