/*
 * Mirrors the economy's money, diamonds and income in three texts, each rewritten in full from
 * GameManager when one of its messages arrives. The two gain messages work the other way: they add
 * to the economy and restart a swell on the counter's background.
 */
#include "ui/main/hud/HudWallet.h"

#include "economy/GameManager.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Util.h"
#include "ui/main/common/ViewHelpers.h"
#include "ui/main/hud/HudBoosts.h"

namespace ringside {
namespace {

constexpr Vector3 endMoneyDoScale{1.1f, 1.1f, 0};
constexpr float gainMoneyEffectTime = 0.1f;

/// A swell that waits to be restarted.
Tween MakeBounce(Node& node) {
    // Grows and shrinks back in 0.2 seconds. Without the auto-kill switched off, the sequence
    // would be gone after its first run and Restart would have nothing to play; the pause keeps it
    // still until then.
    return Tweens::Sequence(node)
        .Append(Tweens::Scale(node, endMoneyDoScale, gainMoneyEffectTime))
        .Append(Tweens::Scale(node, Vector3{1}, gainMoneyEffectTime))
        .SetAutoKill(false)
        .Pause();
}

}  // namespace

void HudWallet::OnAwake() {
    using namespace LogicEvent;
    for (const auto event : {Logic_RefreshMoney, Logic_UpOnRefreshMoney, Logic_OnFocus}) {
        Listen(event, &HudWallet::RefreshMoney);
    }
    // Whatever can change the income or one of its factors. HudBoosts sends
    // Logic_RefreshPipeProductEnergy when a boost ends, which brings the rate back down.
    for (const auto event :
         {Logic_RefreshRuningTimeCapacityShare, Logic_RefreshPipeProductEnergy, Logic_SuperEmployeeBuff,
          Logic_ReshBoxerPersonInfo, Logic_ChangeBoxerPerson, Logic_RefreshRewardMultly}) {
        Listen(event, &HudWallet::RefreshCapacityShare);
    }
    Listen(Logic_RefreshBoostItem, &HudWallet::RefreshStone);
    Listen(Logic_GainMoneyEffect, &HudWallet::GainMoneyEffect);
    Listen(Logic_GainCashEffect, &HudWallet::GainCashEffect);

    moneyBgDo = MakeBounce(*m_MoneyBg_Go.GetNode());
    cashBgDo = MakeBounce(*m_StoneBg_Go.GetNode());
    cashTxtDo = MakeBounce(*m_StoneLbl_Text.GetNode());
    // The diamonds are not filled in here; their text waits for Logic_RefreshBoostItem or a call
    // to RefreshCounters.
    RefreshMoney();
    RefreshCapacityShare();
}

void HudWallet::RefreshCounters() const {
    RefreshMoney();
    RefreshStone();
}

void HudWallet::RefreshMoney() const {
    m_PlayerMoney_Text.SetText(ViewExtension::ToTextStr(GameManager::Instance().GetCurMoney()));
}

void HudWallet::RefreshStone() const {
    m_StoneLbl_Text.SetNumber(GameManager::Instance().GetStone());
}

void HudWallet::RefreshCapacityShare() const {
    const GameManager& game = GameManager::Instance();
    const int world = game.GetCurMatchId();
    // Both factors multiply the base income: 100 a second with a boost of 3 in a world of 2 shows
    // 600.
    const float factor = HudBoosts::Multiplier() * game.WorldMu(world);
    m_Protduct_Text.SetText(RateText(Util::MulityWithFloat(game.GetSecondMoney(world), factor)));
}

void HudWallet::GainMoneyEffect(const Args& args) const {
    GameManager::Instance().AddMoney(args.Get<BigInteger>(0), args.Get<bool>(1));
    moneyBgDo.Restart();
}

void HudWallet::GainCashEffect() const {
    // Each message is worth one diamond, so a gift of five takes five of them.
    GameManager::Instance().AddStone(1);
    cashBgDo.Restart();
    cashTxtDo.Restart();
}

}  // namespace ringside
