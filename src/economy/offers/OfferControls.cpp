/*
 * Defines three timed offers (money, diamonds, a buff) on top of TimedOffer. Each hands its rules
 * to the base, prepares its offer in Prepare and answers its own gain event. The sponsor remembers
 * the sum between Prepare and the gain, while the diamond count is only sent out. The buff offer
 * keeps a deadline of its own in game time, set by Arm and checked in Update.
 */
#include "economy/offers/OfferControls.h"

#include "economy/GameManager.h"
#include "economy/manager/Records.h"
#include "framework/util/Util.h"

namespace ringside::GameFramework::LogicControl {
namespace {

using namespace LogicEvent;

// The pairs are whole seconds with the upper end left out: {30, 60} gives 30 to 59.
constexpr OfferRules kSponsor{.module = ModuleOpenConst::GoldsRewardAds,
                              .delays = {30, 60},
                              .longAbsence = 121'000,
                              .delaysAfterAbsence = {10, 16},
                              .showEvent = Logic_ShowSponsorUI,
                              .closeEvent = Logic_CloseSponsorUI,
                              .headEvent = Logic_ClickSponsorHead,
                              .resetEvent = Logic_ResetMoneyTime};

constexpr OfferRules kSuperCash{.module = ModuleOpenConst::StoneAds,
                                .delays = {300, 600},
                                .longAbsence = 121'000,
                                .delaysAfterAbsence = {15, 21},
                                .showEvent = Logic_ShowSuperCashUI,
                                .closeEvent = Logic_CloseSuperCashUI,
                                .headEvent = Logic_ClickSuperCashHead,
                                .resetEvent = Logic_ResetCashTime};

constexpr OfferRules kSuperBuff{.module = ModuleOpenConst::AddSpeedAds,
                                .delays = {480, 600},
                                .longAbsence = 301'000,
                                .delaysAfterAbsence = {10, 16},
                                .showEvent = Logic_ShowSuperBuffUI,
                                .closeEvent = Logic_CloseSuperBuffUI,
                                .headEvent = Logic_ClickSuperBuffHead,
                                .resetEvent = Logic_ResetBuffTime};

constexpr float kSponsoredSeconds = 150;
constexpr int kSponsorCoins = 20;
constexpr int kFewestDiamonds = 2;
constexpr int kMostDiamonds = 10;

}  // namespace

SponsorControl::SponsorControl() : Singleton(kSponsor) {}

void SponsorControl::OnInit() {
    TimedOffer::OnInit();
    Listen(Logic_GainSponsor, &SponsorControl::GainSponsor);
    Listen(Logic_RightSponsorUI, [this] {
        // Only a bubble that is tucked in gets the longer stay; PullOut leaves it at least
        // waitTime, 5 s.
        if (isRight) m_timing.PullOut();
    });
}

bool SponsorControl::Prepare() {
    const GameManager& game = GameManager::Instance();
    BigInteger byProgress;
    if (const auto progress = game.GetGameProgress()) {
        // Next leaves out its upper end, hence the + 1: with states 2 to 4 the cost is taken 2, 3
        // or 4 times. Without a progress row only the income counts.
        byProgress =
            Records::TableAmount(progress->cost) * m_timing.rad.Next(progress->minState, progress->maxState + 1);
    }
    BigInteger byIncome;
    // The current world's factor is applied to the income of each open world: a WorldMu of 2 makes
    // it 300 s of income.
    const float factor = game.WorldMu(game.GetCurMatchId()) * kSponsoredSeconds;
    for (const int world : game.OpenWorlds())
        byIncome += Util::MulityWithFloat(game.GetSecondMoneyNoSkill(world), factor);

    showGain = std::max(byProgress, byIncome);
    MsgDispatcher::SendMessage(Logic_RefreshSponsorGainMoney, {showGain});
    // With neither progress nor income there is nothing to offer, and false says so.
    return showGain > 0;
}

void SponsorControl::GainSponsor(const Args& arg) {
    RestoreDelays();
    // showGain is emptied as it is paid, so a second gain event before the next Prepare pays
    // nothing. Argument 0 multiplies the sum, argument 1 is where the coins start.
    GameManager::Instance().CreateMoneyFlyEffect(arg.Get<Vector3>(1), FlyingCoin::Money, kSponsorCoins,
                                                 std::exchange(showGain, 0) * arg.Get<int>(0));
}

SuperCashControl::SuperCashControl() : Singleton(kSuperCash) {}

void SuperCashControl::OnInit() {
    TimedOffer::OnInit();
    Listen(Logic_GainSuperCash, [this] { RestoreDelays(); });
}

bool SuperCashControl::Prepare() {
    MsgDispatcher::SendMessage(Logic_RefreshCashGainMoney, {m_timing.rad.Next(kFewestDiamonds, kMostDiamonds + 1)});
    return true;
}

SuperBuffControl::SuperBuffControl() : Singleton(kSuperBuff) {}

void SuperBuffControl::OnInit() {
    TimedOffer::OnInit();
    Listen(Logic_GainSuperBuff, &SuperBuffControl::GainSuperBuff);
}

void SuperBuffControl::StartShowCountDown(int seconds) {
    ShowCountTimes = Time::Now() + seconds;
}

bool SuperBuffControl::Prepare() {
    Util::Log("ShowBuff:");
    return true;
}

void SuperBuffControl::Arm(int seconds) {
    Util::Log("timeCountDown:" + std::to_string(seconds));
    StartShowCountDown(seconds);
}

void SuperBuffControl::Update() {
    if (ShowCountTimes && Time::Now() > *ShowCountTimes) {
        // Cleared before EverySec, so the deadline fires once and a new one set during that call
        // is not wiped out.
        ShowCountTimes.reset();
        EverySec();
    }
    TimedOffer::Update();
}

void SuperBuffControl::GainSuperBuff() {
    // The current world's id is sent negated: world 3 sends -3.
    MsgDispatcher::SendMessage(Logic_AddBuff, {-GameManager::Instance().GetCurMatchId()});
    RestoreDelays();
    Close();
}

}  // namespace ringside::GameFramework::LogicControl
