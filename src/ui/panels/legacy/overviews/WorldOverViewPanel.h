#pragma once

#include "ui/panels/legacy/overviews/MultiplierOverview.h"

namespace ringside::GameFramework::UI {

/// One world and its income multiplier.
class MatchViewitem final : public Widget {
public:
    /// Takes the world's record.
    void RefreshData(const Args& arg) override;

private:
    OverviewLine m_line{GetNode(), ""};
};

/// Lists the income multiplier of every world, the current one first.
class WorldOverViewPanel final : public MultiplierOverview {
public:
    WorldOverViewPanel() : MultiplierOverview(LogicEvent::Logic_CloseWorldDesPanel) {}

private:
    void Fill(const OverviewLine& head) override;
};

}  // namespace ringside::GameFramework::UI
