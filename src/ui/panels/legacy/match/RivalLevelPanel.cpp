/*
 * Shows a rival's figures and sends requests to move along the ladder. The toggles only set the
 * step, and the two buttons send it together with the record on show. The level isn't changed
 * here.
 */
#include "ui/panels/legacy/match/RivalLevelPanel.h"

#include "economy/GameManager.h"
#include "framework/util/Util.h"

namespace ringside::GameFramework::UI {

void RivalLevelPanel::AutoInitComponent(Node&) {
    // The step stays as chosen between clicks and refills. The caption isn't the value sent: x10
    // sends 2, x50 sends 3 and max sends -1.
    BindChoice("bg/down/x1#tog", {this, [this] { bat = Step::One; }});
    BindChoice("bg/down/x10#tog", {this, [this] { bat = Step::Ten; }});
    BindChoice("bg/down/x50#tog", {this, [this] { bat = Step::Fifty; }});
    BindChoice("bg/down/max#tog", {this, [this] { bat = Step::AllTheWay; }});
    BindClick("bg/down/reduceBtn#btn", {this, [this] { Move(LogicEvent::Logic_ReduceRival); }});
    BindClick("bg/down/upBtn#btn", {this, [this] { Move(LogicEvent::Logic_UpRival); }});
}

void RivalLevelPanel::RefreshData(const Args& arg) {
    const GameManager& game = GameManager::Instance();
    // A tutorial step can ask for the panel, but cannot pass a record.
    data = arg.Find<std::shared_ptr<MatchMessageItemData>>(0).value_or(
        game.GetCurMatchMessageItemData(game.GetCurMatchId()));

    const BigInteger purse = Util::GetPowByString(data->reward, true, true);
    const auto knockOutSeconds = static_cast<float>(game.GetCurBioLabItemData()->KOTime);
    // The rate is the purse over the knock-out time: a purse of 600 with a KOTime of 3 shows 200.
    m_Effciency_Text.SetText(ViewExtension::ToTextStr(Util::Division(purse, knockOutSeconds)));
    m_Power_Text.SetText(ViewExtension::ToTextStr(Util::GetPowByString(data->power, true, true)));
    m_LevelLbl_Text.SetNumber(data->level);
    m_Reward_Text.SetText(ViewExtension::ToTextStr(purse));
}

void RivalLevelPanel::Move(std::string_view request) const {
    // The cast sends the step as a plain int code instead of the panel's private enum type.
    MsgDispatcher::SendMessage(request, {data, static_cast<int>(bat)});
}

}  // namespace ringside::GameFramework::UI
