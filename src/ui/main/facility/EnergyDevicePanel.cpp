/*
 * Fills the elevator's level-up window from one PipeItemData record. A new record or an employee
 * buff goes through RefreshData to the base's Refresh, which calls back into ShowFigures for the
 * present values and ShowGains for what a batch of levels adds. A running skill colours the
 * figures that it changes.
 */
#include "ui/main/facility/EnergyDevicePanel.h"

#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "framework/util/Util.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside {

void EnergyDevicePanel::AutoInitComponent(Node& /*root*/) {
    // Icons must be registered before FacilityPanel::OnAwake, whose first RefreshMatchId draws
    // those listed so far.
    BindEnergyIcon("Up/item1/gainEWhole#text/shandian1#img");
    BindEnergyIcon("Up/item2/gaveESpeed#text/shandian2#img");
    BindEnergyIcon("Up/item5/energySpeed#text/shandian3#img");
}

void EnergyDevicePanel::OnAwake() {
    FacilityPanel::OnAwake();
    // The base's listener for money reaches `data` through Subject, so the record is set before
    // OnAwake returns.
    data = GameManager::Instance().GetCurPipeItemData();
    Listen(LogicEvent::Logic_SuperEmployeeBuff,
           [this] { RefreshData({GameManager::Instance().GetCurPipeItemData()}); });
}

void EnergyDevicePanel::RefreshData(const Args& arg) {
    // A call without a record keeps the one already held.
    data = arg.Find<std::shared_ptr<PipeItemData>>(0).value_or(data);
    Refresh();
}

void EnergyDevicePanel::ShowFigures() const {
    const GameManager& game = GameManager::Instance();
    // A factor of 1 means that no skill is at work, so the figure keeps the plain colour.
    const bool loadsFaster = data->upGainEnergySpeed != 1;
    const bool movesFaster = data->upMoveSpeed != 1;
    m_GainEWhole_Text.SetText(ViewExtension::ToTextStr(Scaled(data->totalEnergyAbsorption)));
    ShowFigure(m_GaveESpeed_Text, RateText(Scaled(data->gainEnergyspeedspeed, data->upGainEnergySpeed)), loadsFaster);
    // Movement takes the skill's factor but not the boxer's multiplier: a moveSpeed of 2 with a
    // factor of 1.5 reads as 3 per second.
    ShowFigure(m_MoveSpeed_Text, GeneralText(data->moveSpeed * DecimalValue(data->upMoveSpeed)) + "/s", movesFaster);
    ShowFigure(m_EnergySpeed_Text, RateText(game.GetPipeSecondEnergy(game.GetCurMatchId())),
               loadsFaster || movesFaster);
}

void EnergyDevicePanel::ShowGains(int levels) const {
    const GameManager& game = GameManager::Instance();
    BigInteger cost;
    const auto nextData = game.GetNextLevelPipeItemData(levels, cost);
    m_NextGainEWhole_Text.SetText(GainText(data->totalEnergyAbsorption, nextData->totalEnergyAbsorption));
    m_NextGaveESpeed_Text.SetText(GainText(data->gainEnergyspeedspeed, nextData->gainEnergyspeedspeed) + "/s");

    const float faster =
        ViewExtension::LessFloat(static_cast<float>(nextData->moveSpeed), static_cast<float>(data->moveSpeed));
    m_NextMoveSpeed_Text.SetText("+" + ViewExtension::ToTextStr(faster) + "/s");

    // The last level has no price, which is no fall in price.
    const BigInteger dearer =
        Util::GetPowByString(nextData->cost, true, true) - Util::GetPowByString(data->cost, true, true);
    // A price going from 500 to 800 shows a rise of 300; a negative difference shows as 0.
    m_NextCost_Text.SetText("+" + ViewExtension::ToTextStr(dearer > 0 ? dearer : BigInteger{0}));

    // Measured as the output now is, with the skills that run.
    const BigInteger nextRate =
        game.GetNextPipeSecondEnergy(game.GetCurMatchId(), data->level + 1, data->upGainEnergySpeed, data->upMoveSpeed);
    m_NextSpeed_Text.SetText(RateText(Util::MulityWithFloat(nextRate, FacilityMultiplier())));
}

std::string EnergyDevicePanel::LevelCaption() const {
    return Subject().LevelsLeft() > 0 ? Localization::Get("IDS_COMMON_46") : Localization::Get("IDS_COMMON_17");
}

}  // namespace ringside
