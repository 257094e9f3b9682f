/*
 * Carries a reward to the wallet as a burst of coins. SetOrignal fixes the share of each coin and
 * counts the whole as on its way; Start then throws the coins in two waves. A landed coin waits in
 * arriveFirstMoney until Update sends it to the target, where it is paid. The counter i holds the
 * coins already settled, so the remaining maxnum - i are the ones still counted as on their way.
 */
#include "energy/effects/MoneyEffect.h"

#include "economy/GameManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/util/RandomHelper.h"

#include <cmath>
#include <utility>

namespace ringside {
namespace {

constexpr float kSecondWaveDelay = 0.1f;
constexpr float kJumpSeconds = 0.8f;
constexpr float kFlightSpeed = 15;
constexpr float kRadiusStepsPerUnit = 10;

}  // namespace

void MoneyEffect::SetOrignal(Vector3 orignalPos, Vector3 tar, int firstAngel, int lastAngel, int maxNum,
                             const BigInteger& _getMoney, Action _callback, bool IsAddExp) {
    // Without coins there is no share to divide by. maxnum keeps its 0, so nothing is thrown, paid
    // or taken back later.
    if (maxNum < 1) {
        Destroy(GetNode());
        return;
    }
    moneyParent->SetPosition(orignalPos);
    pos = tar;
    angel0 = firstAngel;
    angel1 = lastAngel;
    maxnum = maxNum;
    callback = std::move(_callback);
    // The division is whole: 100 over 3 coins makes shares of 33. Counting on, counting off and
    // paying all use this share, so they match.
    getMoney = _getMoney / maxNum;
    addExp = IsAddExp;
    // This comes last because it reads the callback, to learn what the coins pay, and the share.
    CountOnTheWay(maxnum);
}

void MoneyEffect::Start() {
    StartRoutine(Burst());
}

Routine MoneyEffect::Burst() {
    for (int coin = 0; coin < maxnum; ++coin) {
        // Of 9 coins, 4 fly at once and 5 follow after the delay. A single coin waits too, as 1 /
        // 2 is 0.
        if (coin == maxnum / 2) co_await Seconds{kSecondWaveDelay};
        ThrowCoin();
    }
}

void MoneyEffect::ThrowCoin() {
    // Angles are in degrees, from the positive x axis towards positive y, so 90 throws a coin
    // straight up.
    const float angle = glm::radians(static_cast<float>(RandomHelper::Random(angel0, angel1)));
    // The draw is in tenths of a unit: 40 lands 4 units away.
    const float reach = static_cast<float>(RandomHelper::Random(radius)) / kRadiusStepsPerUnit;
    const Vector3 landing = moneyParent->Position() + Vector3{std::cos(angle), std::sin(angle), 0} * reach;

    const Handle<Node> coin = Instantiate(*moneyBoom, moneyParent.Get());
    coin->SetActive(true);
    const Action land{this, [this, coin] { arriveFirstMoney.push_back(coin); }};
    Tweens::Move(*coin, landing, kJumpSeconds).SetEase(Ease::OutCirc).OnComplete(land);
}

void MoneyEffect::Update() {
    // The list is emptied before the loop, so a coin that lands meanwhile joins a fresh list
    // instead of changing the one being walked.
    for (const Handle<Node>& coin : std::exchange(arriveFirstMoney, {})) {
        const Action arrive{this, [this, coin] { Arrive(*coin); }};
        // Being speed-based, the tween takes 15 as units a second, not as a duration: 30 units
        // last 2 seconds.
        Tweens::Move(*coin, pos, kFlightSpeed).SetSpeedBased().SetEase(Ease::InCirc).OnComplete(arrive);
    }
}

void MoneyEffect::Arrive(Node& coin) {
    coin.SetActive(false);
    // The coin is counted before the node goes, so OnDestroy does not take the last one off as
    // well; PayOneCoin does that.
    if (++i >= maxnum) Destroy(GetNode());
    PayOneCoin();
}

void MoneyEffect::OnApplicationQuit() {
    // Quitting pays the coins still in flight at once, and leaves i at maxnum so that OnDestroy
    // has nothing to take back.
    for (; i < maxnum; ++i) PayOneCoin();
}

// Coins that never arrive are no longer on their way.
void MoneyEffect::OnDestroy() {
    // The difference is negative and so counts off: with 3 of 10 arrived it is -7.
    if (i < maxnum) CountOnTheWay(i - maxnum);
}

MoneyEffect::Pays MoneyEffect::Payment() const {
    // A callback whose owner is gone still stands in for the payment.
    if (callback != Action{}) return Pays::Callback;
    // The name of the coin's template decides: one containing "super" pays diamonds.
    return moneyBoom->Name().find("super") == std::string::npos ? Pays::Money : Pays::Diamond;
}

void MoneyEffect::CountOnTheWay(int coins) const {
    GameManager& game = GameManager::Instance();
    switch (Payment()) {
        case Pays::Callback: break;
        case Pays::Money:
            if (coins > 0) game.AddOnItsWay(getMoney * coins);
            if (coins < 0) game.RemoveOnItsWay(getMoney * -coins);
            break;
        case Pays::Diamond:
            if (coins > 0) game.AddDiamondsOnItsWay(coins);
            if (coins < 0) game.RemoveDiamondsOnItsWay(-coins);
            break;
    }
}

void MoneyEffect::PayOneCoin() {
    // The share leaves the way before it is paid, so whoever handles the payment does not find it
    // in both places.
    CountOnTheWay(-1);
    switch (Payment()) {
        case Pays::Callback: callback(); break;
        case Pays::Money: MsgDispatcher::SendMessage(LogicEvent::Logic_GainMoneyEffect, {getMoney, addExp}); break;
        case Pays::Diamond: MsgDispatcher::SendMessage(LogicEvent::Logic_GainCashEffect); break;
    }
}

}  // namespace ringside
