/*
 * Declares the lab's side of the shared level-up window: FacilityPanel decides when to redraw and
 * calls back through the private overrides, which work from the one record in `data`.
 */
#pragma once

#include "ui/main/facility/FacilityPanel.h"

namespace ringside {

/// The lab's level-up window.
class BioLabPanel final : public FacilityPanel {
public:
    void AutoInitComponent(Node& root) override;
    void OnAwake() override;
    /// Takes the lab's record.
    void RefreshData(const Args& arg) override;

private:
    // Builds a new snapshot on each call, so the base works from `data` as it stands at that
    // moment. The constructor of FacilityLevels dereferences the record, so `data` must be set
    // before the base asks for its Subject.
    FacilityLevels Subject() const override { return FacilityLevels{data}; }
    void ShowFigures() const override;
    void ShowGains(int levels) const override;
    std::string LevelCaption() const override;

    BoundText m_GainEWhole_Text = Bind("Up/item1/gainEWhole#text");
    BoundText m_NextGainEWhole_Text = BindGain("Up/item1/nextGainEWhole#text");
    BoundText m_GaveESpeed_Text = Bind("Up/item2/gaveESpeed#text");
    BoundText m_NextGaveESpeed_Text = BindGain("Up/item2/nextGaveESpeed#text");
    BoundText m_EnergySpeed_Text = Bind("Up/item3/energySpeed#text");
    BoundText m_NextCost_Text = BindGain("Up/item3/nextCost#text");
    BoundText m_KOTime_Text = Bind("Up/item4/KOTime#text");
    BoundText m_NextKOTime_Text = BindGain("Up/item4/nextKOTime#text");
    BoundText m_ReturnTime_Text = Bind("Up/item5/returnTime#text");
    BoundText m_NextReturnTime_Text = BindGain("Up/item5/nextReturnTime#text");
    BoundText m_HeavyTimes_Text = Bind("Up/item6/HeavyTimes#text");
    BoundText m_NextHeavyTimes_Text = BindGain("Up/item6/nextHeavyTimes#text");

    std::shared_ptr<BioLabItemData> data;
};

}  // namespace ringside
