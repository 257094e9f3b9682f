/*
 * Fills the lab's window with its present figures and with the change that further levels bring.
 * ShowFigures writes the current values from `data`, and ShowGains sets them against a record that
 * the game manager works out for the higher level. Both read `data` unchecked, so a record has to
 * be in place before either runs.
 */
#include "ui/main/facility/BioLabPanel.h"

#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "framework/util/Util.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside {
namespace {

/// "+0.1" or "-0.25", without the noise of a binary subtraction.
std::string ChangeText(double now, double next) {
    // A negative change brings its own minus sign, so the plus is added for gains and for no
    // change: 3 to 2.75 gives "-0.25".
    const float change = ViewExtension::LessFloat(static_cast<float>(next), static_cast<float>(now));
    return (change < 0 ? "" : "+") + GeneralText(change);
}

}  // namespace

void BioLabPanel::AutoInitComponent(Node& /*root*/) {
    BindEnergyIcon("Up/item1/gainEWhole#text/shandian1#img");
    BindEnergyIcon("Up/item2/gaveESpeed#text/shandian2#img");
    BindEnergyIcon("Up/item3/energySpeed#text/shandian3#img");
}

void BioLabPanel::OnAwake() {
    FacilityPanel::OnAwake();
    // Taken before the listeners are added, so a message that arrives ahead of the first
    // RefreshData finds a record.
    data = GameManager::Instance().GetCurBioLabItemData();
    Listen(LogicEvent::Logic_RefreshBioLabEmployee, &BioLabPanel::ShowFigures);
    Listen(LogicEvent::Logic_SuperEmployeeBuff,
           [this] { RefreshData({GameManager::Instance().GetCurBioLabItemData()}); });
}

void BioLabPanel::RefreshData(const Args& arg) {
    data = arg.Find<std::shared_ptr<BioLabItemData>>(0).value_or(data);
    Refresh();
}

void BioLabPanel::ShowFigures() const {
    const GameManager& game = GameManager::Instance();
    // A factor of exactly 1 leaves the speed as it is; with another value both speed figures are
    // marked as skilled.
    const bool isSkilled = data->upGaveEnergySpeed != 1;
    m_GainEWhole_Text.SetText(ViewExtension::ToTextStr(Scaled(data->totalGainEnergy)));
    // The lab's charge speed and its next level's output stand beside figures that carry the unit, and go without.
    ShowFigure(m_GaveESpeed_Text, ViewExtension::ToTextStr(Scaled(data->gainEnergyspeed, data->upGaveEnergySpeed)),
               isSkilled);
    ShowFigure(m_EnergySpeed_Text, RateText(game.GetBioLabSecondEnergy(game.GetCurMatchId())), isSkilled);
    m_KOTime_Text.SetText(GeneralText(data->KOTime));
    m_ReturnTime_Text.SetText(GeneralText(data->returnTime));
    m_HeavyTimes_Text.SetNumber(data->heavyTimes);
}

void BioLabPanel::ShowGains(int levels) const {
    const GameManager& game = GameManager::Instance();
    BigInteger cost;
    const auto nextData = game.GetNextLevelBioLabItemData(levels, cost);
    // Measured as the output now is, with the skill that runs.
    const BigInteger nextRate =
        game.GetBioLabNextEnergy(game.GetCurMatchId(), data->level + 1, data->upGaveEnergySpeed);
    m_NextGainEWhole_Text.SetText(GainText(data->totalGainEnergy, nextData->totalGainEnergy));
    m_NextGaveESpeed_Text.SetText(GainText(data->gainEnergyspeed, nextData->gainEnergyspeed) + "/s");
    // Despite the field's name this is the next level's output, not a price. The facility
    // multiplier is applied here, on top of the rate.
    m_NextCost_Text.SetText(ViewExtension::ToTextStr(Util::MulityWithFloat(nextRate, FacilityMultiplier())));
    // These use ChangeText because a time can fall with a level, and the drop has to read as a
    // minus.
    m_NextKOTime_Text.SetText(ChangeText(data->KOTime, nextData->KOTime));
    m_NextReturnTime_Text.SetText(ChangeText(data->returnTime, nextData->returnTime));
    m_NextHeavyTimes_Text.SetText(ChangeText(data->heavyTimes, nextData->heavyTimes));
}

std::string BioLabPanel::LevelCaption() const {
    return Localization::Get("IDS_COMMON_17");
}

}  // namespace ringside
