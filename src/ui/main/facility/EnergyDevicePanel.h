/*
 * Lets the shared level-up window show the elevator: the base class draws the stage, the price and
 * the buttons, and asks these overrides for the record's levels, the figures and the gains.
 */
#pragma once

#include "ui/main/facility/FacilityPanel.h"

namespace ringside {

/// The elevator's level-up window.
class EnergyDevicePanel final : public FacilityPanel {
public:
    void AutoInitComponent(Node& root) override;
    void OnAwake() override;
    /// Takes the elevator's record.
    void RefreshData(const Args& arg) override;

private:
    FacilityLevels Subject() const override { return FacilityLevels{data}; }
    void ShowFigures() const override;
    void ShowGains(int levels) const override;
    std::string LevelCaption() const override;

    BoundText m_GainEWhole_Text = Bind("Up/item1/gainEWhole#text");
    // Runs after the base part is constructed, so the base's list of gains already exists when
    // BindGain adds to it.
    BoundText m_NextGainEWhole_Text = BindGain("Up/item1/nextGainEWhole#text");
    BoundText m_GaveESpeed_Text = Bind("Up/item2/gaveESpeed#text");
    BoundText m_NextGaveESpeed_Text = BindGain("Up/item2/nextGaveESpeed#text");
    BoundText m_NextCost_Text = BindGain("Up/item3/nextCost#text");
    BoundText m_MoveSpeed_Text = Bind("Up/item4/moveSpeed#text");
    BoundText m_NextMoveSpeed_Text = BindGain("Up/item4/moveSpeed#text/nextMoveSpeed#text");
    BoundText m_EnergySpeed_Text = Bind("Up/item5/energySpeed#text");
    BoundText m_NextSpeed_Text = BindGain("Up/item5/energySpeed#text/nextSpeed#text");

    // Empty until OnAwake or RefreshData sets it.
    std::shared_ptr<PipeItemData> data;
};

}  // namespace ringside
