/*
 * Runs the level-up window that the lab and the elevator share. Refresh redraws all of it, while a
 * new batch or a change of money redraws only what depends on it. The derived class supplies the
 * record, the figures and the gains; the price, the button and the purchase all take their number
 * of levels from BatNum, so they agree with one another.
 */
#include "ui/main/facility/FacilityPanel.h"

#include "data/localization/Localization.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/util/Money.h"
#include "framework/util/StringTools.h"
#include "framework/util/ViewExtension.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside {
namespace {

Color PriceColor(bool canBuy, bool hasCostCut) {
    // Lack of money comes first, so a reduced price that is out of reach still gets the lacking
    // colour.
    if (!canBuy) return FigureColor::kLacking;
    return hasCostCut ? FigureColor::kSkilled : FigureColor::kPlain;
}

}  // namespace

void FacilityPanel::OnAwake() {
    Listen(LogicEvent::Logic_RefreshMoney, &FacilityPanel::RefreshMoney);
    Listen(LogicEvent::Logic_RefreshMatchId, &FacilityPanel::RefreshMatchId);
    RefreshMatchId();
}

void FacilityPanel::Refresh() {
    const FacilityLevels facility = Subject();
    m_Level_Text.SetText(fmt::format("{} {}", LevelCaption(), facility.Level()));
    ShowStage(facility);
    ShowFigures();
    // At the last level SetUpBtn skips ShowGains, so these texts would keep old gains if they
    // stayed visible.
    for (const BoundText& gain : m_gains) gain.SetActive(facility.LevelsLeft() > 0);
    SetUpBtn();
}

BoundText FacilityPanel::BindGain(std::string_view path) {
    // Returns a copy, since a reference into the vector would dangle once it grows.
    return m_gains.emplace_back(Bind(path));
}

BigInteger FacilityPanel::Scaled(const std::string& amount, float skill) {
    return Util::MulityWithFloat(Util::GetPowByString(amount, true, true), FacilityMultiplier() * skill);
}

std::string FacilityPanel::GainText(const std::string& now, const std::string& next) {
    return "+" + ViewExtension::ToTextStr(Scaled(next) - Scaled(now));
}

void FacilityPanel::ShowFigure(const BoundText& label, std::string text, bool isSkilled) {
    label.SetText(std::move(text));
    label.SetColor(isSkilled ? FigureColor::kSkilled : FigureColor::kPlain);
}

void FacilityPanel::Choose(Batch batch) {
    bat = batch;
    PlaySound(AudioDefine::click);
    SetUpBtn();
}

int FacilityPanel::BatNum(const FacilityLevels& facility) const {
    // Indexed by Batch, so the order must match the enum. Max means up to the next stage, whatever
    // the money allows. With 5 levels left, x10 gives 5.
    const int wanted[] = {1, 10, 50, facility.Stage().LevelsToNextStage(facility.Level())};
    return std::min(wanted[static_cast<int>(bat)], facility.LevelsLeft());
}

void FacilityPanel::SetUpBtn() const {
    RefreshMoney();
    if (const int levels = BatNum(Subject()); levels > 0) ShowGains(levels);
}

void FacilityPanel::RefreshMoney() const {
    const FacilityLevels facility = Subject();
    const int levels = BatNum(facility);
    const bool canBuy = levels > 0 && facility.CanAfford(levels);
    m_Cost_Text.SetText(levels > 0 ? ViewExtension::ToTextStr(facility.Price(levels)) : Localization::Get("PRICE_MAX"));
    m_Cost_Text.SetColor(PriceColor(canBuy, facility.HasCostCut()));
    m_UpBtn_Btn.SetInteractable(canBuy);
    m_UpColorTxt_Text.SetColor(canBuy ? FigureColor::kPlain : ViewExtension::UnActiveTextColor);
}

void FacilityPanel::RefreshMatchId() const {
    for (const BoundImage& icon : m_energyIcons) ShowEnergyIcon(icon);
}

void FacilityPanel::ShowStage(const FacilityLevels& facility) const {
    const LevelStage& stage = facility.Stage();
    m_IMGRoomLvP_Img.SetFillAmount(facility.LevelsLeft() > 0 ? stage.Progress(facility.Level()) : 1);
    m_TxtReward_Text.SetText(fmt::format("+{}", stage.reward));
    // The next stage starts one above maxLv, but no higher than the last level: if both are 200,
    // the text names 200 and not 201.
    m_NextstageRoomLv_Text.SetText(StringTools::Format(
        Localization::Get("NEXT_BOOST"), {std::to_string(std::min(stage.maxLv + 1, facility.LastLevel()))}));
}

void FacilityPanel::OnUpBtnClick() const {
    const FacilityLevels facility = Subject();
    facility.Buy(BatNum(facility), m_TxtReward_Text.Position());
}

void FacilityPanel::OnCloseBtnClick() const {
    PlaySound(AudioDefine::close);
    // The window is only hidden and keeps its state, so the choice goes back to x1 for the next
    // opening.
    m_X1_Tog.SetIsOn(true);
    Hide();
}

}  // namespace ringside
