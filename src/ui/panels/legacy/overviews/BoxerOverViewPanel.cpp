/*
 * Lists the current world's tiers of boxer with their multipliers. The head line shows the
 * visiting star while its state is CountDown, and otherwise the tier in force. A message about the
 * star rebuilds the whole list, because the star decides both the head and which tiers need a row.
 */
#include "ui/panels/legacy/overviews/BoxerOverViewPanel.h"

#include "economy/GameManager.h"
#include "engine/core/NumberText.h"
#include "framework/resource/ResPathDefine.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside::GameFramework::UI {
namespace {

void ShowTier(const OverviewLine& line, const ReplaceBoxerItemData& tier) {
    line.m_CurMoney_Text.SetText("x" + GeneralText(tier.mu));
    line.m_MatchIcon_Img.SetSprite("boxerIcon", GameManager::Instance().GetBoxerItemDataById(tier.boxerId)->icon);
}

void ShowStar(const OverviewLine& line) {
    line.m_CurMoney_Text.SetText("x5");
    line.m_MatchIcon_Img.SetSprite("boxerIcon", "vorlix");
}

}  // namespace

void BoxerViewItem::RefreshData(const Args& arg) {
    const auto data = arg.Find<std::shared_ptr<ReplaceBoxerItemData>>(0).value_or(nullptr);
    if (!data) return;
    RefreshMatchId();
    // The boxers' ids ascend with the tiers.
    const int signedBoxer = GameManager::Instance().GetCurReplaceBoxer()->boxerId;
    // Just one of the three labels is lit. With boxer 5 signed, tier 4 shows as retired, 5 as in
    // use and 6 as not signed.
    m_StateTxt_Text.SetActive(data->boxerId == signedBoxer);
    m_Retirement_Text.SetActive(data->boxerId < signedBoxer);
    m_NotSign_Text.SetActive(data->boxerId > signedBoxer);
    ShowTier(m_line, *data);
}

// Kept apart from RefreshData so that the message about the world's id can renew the icon without
// a record.
void BoxerViewItem::RefreshMatchId() const {
    ShowEnergyIcon(m_line.m_Shandian1_Img);
}

void BoxerOverViewPanel::OnOpen() {
    // Lasts until OnClose, so that a closed window doesn't build rows again when the star changes.
    Listen(LogicEvent::Logic_RefreshStarBoxerMu, [this] { InitData(); });
    MultiplierOverview::OnOpen();
}

void BoxerOverViewPanel::OnClose() {
    StopListening(LogicEvent::Logic_RefreshStarBoxerMu);
    MultiplierOverview::OnClose();
}

void BoxerOverViewPanel::Fill(const OverviewLine& head) {
    const GameManager& game = GameManager::Instance();
    const int world = game.GetCurMatchId();
    const bool hasStar = game.GetStarBoxerItemDataById(world)->State == StarState::CountDown;
    const auto signedTier = game.GetCurReplaceBoxer();

    ShowEnergyIcon(head.m_Shandian1_Img);
    if (hasStar) {
        ShowStar(head);
    } else {
        ShowTier(head, *signedTier);
    }
    for (const auto& [id, tier] : game.GetCurReplaceBoxerDic()) {
        // The tier in force is left out only when the head already shows it. While a star holds
        // the head, that tier needs a row of its own or it would be missing from the window.
        const bool isHead = !hasStar && tier->boxerId == signedTier->boxerId;
        if (tier->matchId == world && !isHead) AddRow(ResPathDefine::WidgetPath::BoxerViewItem, {tier});
    }
}

}  // namespace ringside::GameFramework::UI
