/*
 * Connects four offer bubbles to the message bus. Messages from the economy show a bubble, fill in
 * its amount or, for the star boxer, switch its parts by state. When an advertisement ends, the
 * bubble's handler sends either the claim or a reset of that offer's timer, and then reports the
 * offer as done. Whenever a bubble moves, HoldStack decides again whether the column they share
 * may rearrange itself.
 */
#include "ui/main/hud/HudOffers.h"

#include "economy/GameManager.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/time/TimeHelper.h"
#include "framework/time/TimeUnits.h"
#include "framework/util/MoneyText.h"
#include "services/ads/AdsDefine.h"
#include "services/analytics/ReporterEventDefine.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace ringside {

using namespace LogicEvent;

namespace {

// The initializers have to follow the order in which OfferKind declares its fields. The star alone
// sets the last two; the other kinds leave them at their defaults.
constexpr OfferKind kStar{.container = "startInviteItem#go",
                          .content = "startInvite#go",
                          .head = "starHead#btn",
                          .adButton = "inviteBtn#btn",
                          .placement = SlotIdDefine::RewardAdsID21684,
                          .openCount = ReporterEventDefine::SuperBoxer_Click,
                          .adCount = ReporterEventDefine::SuperBoxer_gain_Click,
                          .headEvent = Logic_ClickStarHead,
                          .slideDistance = 306,
                          .fidgetsByPlace = true};

constexpr OfferKind kSponsor{.container = "sponsorItem#go",
                             .content = "sponsor#go",
                             .head = "moneyhead#btn",
                             .adButton = "gainDoubleBtn#btn",
                             .placement = SlotIdDefine::RewardAdsID21726,
                             .openCount = ReporterEventDefine::Sponsor_Click,
                             .adCount = ReporterEventDefine::Sponsor_gain_Click,
                             .headEvent = Logic_ClickSponsorHead};

constexpr OfferKind kCash{.container = "superMoney#go",
                          .content = "cash#go",
                          .head = "cashhead#btn",
                          .adButton = "gainCashBtn#btn",
                          .placement = SlotIdDefine::RewardAdsID21805,
                          .openCount = ReporterEventDefine::SuperCash_Click,
                          .adCount = ReporterEventDefine::SuperCash_gain_Click,
                          .headEvent = Logic_ClickSuperCashHead};

constexpr OfferKind kBuff{.container = "superBuff#go",
                          .content = "buff#go",
                          .head = "buffhead#btn",
                          .adButton = "gainBuffBtn#btn",
                          .placement = SlotIdDefine::RewardAdsID21804,
                          .openCount = ReporterEventDefine::finger_Click,
                          .adCount = ReporterEventDefine::finger_gain_Click,
                          .headEvent = Logic_ClickSuperBuffHead};

constexpr char kStackPath[] = "upBg/starMask";
// The stay that counts as a full progress image.
constexpr float kStarStaySeconds = 120;
/// How many times over a claim pays its offer.
constexpr int kClaimMultiplier = 1;

using AdEnded = Delegate<void(bool)>;

/// "00:01:30", or "2.00:01:30" with days.
std::string TimeSpanText(int seconds) {
    // The remainders strip the larger units first: 93784 seconds leave 7384 after the whole day,
    // which gives "02:03:04", and the day in front makes it "1.02:03:04".
    const std::string time = fmt::format("{:02}:{:02}:{:02}", seconds % kSecondsPerDay / kSecondsPerHour,
                                         seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
    return seconds < kSecondsPerDay ? time : fmt::format("{}.{}", seconds / kSecondsPerDay, time);
}

}  // namespace

// The bubbles have to be declared before the bound fields in the class, since members are
// initialized in order of declaration and those fields call Bind on the bubbles.
HudOffers::HudOffers()
    : m_star(Make<OfferBubble>(GetNode(), kStar, AdEnded{this, &HudOffers::OnStarAdEnded})),
      m_sponsor(Make<OfferBubble>(GetNode(), kSponsor, AdEnded{this, &HudOffers::OnSponsorAdEnded})),
      m_cash(Make<OfferBubble>(GetNode(), kCash, AdEnded{this, &HudOffers::OnCashAdEnded})),
      m_buff(Make<OfferBubble>(GetNode(), kBuff, AdEnded{this, &HudOffers::OnBuffAdEnded})) {}

void HudOffers::OnAwake() {
    m_GainBtn_Btn.OnClick({this, &HudOffers::OnGainBtnClick});
    m_sponsor->onExpand = [] { MsgDispatcher::SendMessage(Logic_RightSponsorUI); };
    // The hold depends on all four bubbles together, so a move of any one of them has to work it
    // out again.
    for (const Owned<OfferBubble>* bubble : {&m_star, &m_sponsor, &m_cash, &m_buff})
        (*bubble)->onMoved = {this, &HudOffers::HoldStack};

    Listen(Logic_ShowSponsorUI, [this](const Args& args) { m_sponsor->Show(args.Get<bool>(0)); });
    Listen(Logic_ShowSuperCashUI, [this](const Args& args) { m_cash->Show(args.Get<bool>(0)); });
    Listen(Logic_ShowSuperBuffUI, [this](const Args& args) { m_buff->Show(args.Get<bool>(0)); });
    // The amount is only displayed. The claim sends a multiplier and no sum, so nothing is kept
    // here, unlike the diamonds below.
    Listen(Logic_RefreshSponsorGainMoney, [this](const Args& args) {
        m_GainMoneyNum_Text.SetText(ViewExtension::ToTextStr(args.Get<BigInteger>(0)));
    });
    Listen(Logic_RefreshCashGainMoney, [this](const Args& args) {
        // Kept because OnCashAdEnded needs the number again for the flying diamonds.
        cash = args.Get<int>(0);
        m_GainCashNum_Text.SetNumber(cash);
    });
    ListenToStar();
}

// A bubble that comes or goes takes the first or the last place in the column, and the others move up or down a
// place. While one shows its offer, the column keeps where it is, so that a tap meant for that offer's buttons never
// lands on another bubble's head that has just taken their place.
void HudOffers::HoldStack() const {
    // If the node or its layout group is not found, the column is simply never held.
    const Node* stack = GetNode().Find(kStackPath);
    auto* column = stack ? stack->GetComponent<VerticalLayoutGroup>() : nullptr;
    if (!column) return;
    const bool anyOut = std::ranges::any_of(std::array{&m_star, &m_sponsor, &m_cash, &m_buff},
                                            [](const Owned<OfferBubble>* bubble) { return (*bubble)->IsOut(); });
    // Set both ways on each call, so the call that finds no offer out any more also lets the
    // column close its gaps.
    column->SetEnabled(!anyOut);
}

// The star boxer.

void HudOffers::ListenToStar() {
    Listen(Logic_RefreshStarPanel, &HudOffers::RefreshStarPanel);
    Listen(Logic_InitStarBoxerPanel, &HudOffers::InitStarBoxerPanel);
    Listen(Logic_RefreshMatchItemRender, [this] { m_OnTheWay_Go.SetActive(false); });

    // Only a row of the tutorial table could send these.
    Listen(Logic_ShowInviteStarUI, [this](const Args& args) { m_star->Restack(args.Get<bool>(0)); });
    Listen(Logic_InviteBtnShow, [this](const Args& args) { m_star->AdButton().SetActive(args.Get<bool>(0)); });
    Listen(Logic_CloseStarBoxerCountDown, [this](const Args& args) { m_GainInvite_Go.SetActive(args.Get<bool>(0)); });
    Listen(Logic_OnTheWay, [this](const Args& args) { m_OnTheWay_Go.SetActive(args.Get<bool>(0)); });
    // The seconds are passed twice, once as text and once as the number behind the progress image.
    Listen(Logic_RefrestInviteStarBoxerCountDown,
           [this](const Args& args) { ShowStarTime(TimeSpanText(args.Get<int>(0)), args.Get<int>(0)); });
}

void HudOffers::RefreshStarPanel(const Args& args) const {
    const auto star = args.Get<std::shared_ptr<StarBoxerItemData>>(0);
    // Star records carry the id of their world. News about another world must not change the
    // bubble of the one on screen.
    if (!star || star->id != GameManager::Instance().GetCurMatchId()) return;
    // A state this version does not know leaves the bubble as it is.
    if (star->State < StarState::None || star->State > StarState::CountDown) return;

    // Only an open invitation shows the content. For a star on the way it is hidden, the
    // advertisement button is off, the on-the-way node is on and the stay is off.
    m_star->Content().SetActive(star->State == StarState::CanInvite);
    // The content was switched directly here, so the hold is worked out again by hand.
    HoldStack();
    // Without a star the content is already hidden, so its parts can stay as they were until the
    // next state sets them.
    if (star->State == StarState::None) {
        m_star->SetFidgeting(true);
        return;
    }
    m_star->AdButton().SetActive(star->State == StarState::CanInvite);
    m_OnTheWay_Go.SetActive(star->State == StarState::GoTheWay);
    m_GainInvite_Go.SetActive(star->State == StarState::CountDown);
    if (star->State == StarState::CountDown) {
        const auto seconds = static_cast<int>(star->param);
        ShowStarTime(TimeHelper::ToDDHHMMSS(seconds), seconds);
    }
}

void HudOffers::InitStarBoxerPanel() const {
    // Decides from a single number instead of a state record: a positive one shows the content
    // with the running stay, and otherwise the content is hidden with its advertisement button
    // switched on for the next invitation.
    const bool isStaying = GameManager::Instance().GetStarComeOn() > 0;
    m_star->Content().SetActive(isStaying);
    HoldStack();
    m_GainInvite_Go.SetActive(isStaying);
    m_star->AdButton().SetActive(!isStaying);
    m_star->RefreshAdButton();
}

// The text comes ready-made because the two callers format it differently: RefreshStarPanel uses
// TimeHelper, the count-down message TimeSpanText.
void HudOffers::ShowStarTime(std::string text, int seconds) const {
    m_StarTime_Text.SetText(std::move(text));
    // The cast keeps the fraction: 30 seconds left fill 30 / 120 = 0.25 of the image.
    m_Progress_Img.SetFillAmount(static_cast<float>(seconds) / kStarStaySeconds);
}

// Slides nothing away, unlike the sponsor's and the gift's handlers; the content follows the next
// state that RefreshStarPanel receives.
void HudOffers::OnStarAdEnded(bool watched) const {
    m_star->ReportDone();
    if (watched) {
        MsgDispatcher::SendMessage(Logic_InviteStarBoxer);
    } else {
        MsgDispatcher::SendMessage(Logic_ResetInviteStarTime);
        MsgDispatcher::SendMessage(Logic_NoInviteStar);
    }
    m_star->SetFidgeting(true);
}

// The sponsor.

void HudOffers::OnGainBtnClick() const {
    // Claims the money without an advertisement, through the same two steps as a watched one.
    PlaySound(AudioDefine::click);
    GainSponsor();
    CloseSponsor();
}

void HudOffers::OnSponsorAdEnded(bool watched) const {
    if (watched) {
        GainSponsor();
    } else {
        // An advertisement not watched to its end pays nothing and restarts the offer's timer, but
        // the bubble closes all the same.
        MsgDispatcher::SendMessage(Logic_ResetMoneyTime);
    }
    CloseSponsor();
}

void HudOffers::GainSponsor() const {
    PlaySound(AudioDefine::GetGlods);
    // The button's position travels with the claim, so both callers claim before CloseSponsor
    // slides the bubble away.
    MsgDispatcher::SendMessage(Logic_GainSponsor, {kClaimMultiplier, m_GainBtn_Btn.Position()});
}

// Shared by both ways out of the offer, so that each of them slides the bubble in, tells the
// economy and reports the end exactly once.
void HudOffers::CloseSponsor() const {
    m_sponsor->SlideAway();
    MsgDispatcher::SendMessage(Logic_CloseSponsorUI);
    m_sponsor->ReportDone();
}

// The diamond gift and the speed buff.

void HudOffers::OnCashAdEnded(bool watched) const {
    if (watched) {
        MsgDispatcher::SendMessage(Logic_GainSuperCash, {kClaimMultiplier});
        // Has to come before SlideAway, as the diamonds start from where the button is while the
        // offer is still out.
        GameManager::Instance().CreateMoneyFlyEffect(m_cash->AdButton().Position(), FlyingCoin::Diamond, cash);
    } else {
        MsgDispatcher::SendMessage(Logic_ResetCashTime);
    }
    m_cash->SlideAway();
    MsgDispatcher::SendMessage(Logic_CloseSuperCashUI);
    PlaySound(AudioDefine::GetGlods);
    m_cash->ReportDone();
}

// Moves no bubble itself. A watched advertisement sends only the claim, while a refusal resets the
// timer and sends the message that closes the offer.
void HudOffers::OnBuffAdEnded(bool watched) const {
    if (watched) {
        MsgDispatcher::SendMessage(Logic_GainSuperBuff);
    } else {
        MsgDispatcher::SendMessage(Logic_ResetBuffTime);
        MsgDispatcher::SendMessage(Logic_CloseSuperBuffUI);
    }
    m_buff->ReportDone();
}

}  // namespace ringside
