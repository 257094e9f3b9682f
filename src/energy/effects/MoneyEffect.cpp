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
    getMoney = _getMoney / maxNum;
    addExp = IsAddExp;
    if (PaysMoney()) GameManager::Instance().AddOnItsWay(getMoney * maxnum);
}

void MoneyEffect::Start() {
    StartRoutine(Burst());
}

Routine MoneyEffect::Burst() {
    for (int coin = 0; coin < maxnum; ++coin) {
        if (coin == maxnum / 2) co_await Seconds{kSecondWaveDelay};
        ThrowCoin();
    }
}

void MoneyEffect::ThrowCoin() {
    const float angle = glm::radians(static_cast<float>(RandomHelper::Random(angel0, angel1)));
    const float reach = static_cast<float>(RandomHelper::Random(radius)) / kRadiusStepsPerUnit;
    const Vector3 landing = moneyParent->Position() + Vector3{std::cos(angle), std::sin(angle), 0} * reach;

    const Handle<Node> coin = Instantiate(*moneyBoom, moneyParent.Get());
    coin->SetActive(true);
    const Action land{this, [this, coin] { arriveFirstMoney.push_back(coin); }};
    Tweens::Move(*coin, landing, kJumpSeconds).SetEase(Ease::OutCirc).OnComplete(land);
}

void MoneyEffect::Update() {
    for (const Handle<Node>& coin : std::exchange(arriveFirstMoney, {})) {
        const Action arrive{this, [this, coin] { Arrive(*coin); }};
        Tweens::Move(*coin, pos, kFlightSpeed).SetSpeedBased().SetEase(Ease::InCirc).OnComplete(arrive);
    }
}

void MoneyEffect::Arrive(Node& coin) {
    coin.SetActive(false);
    if (++i >= maxnum) Destroy(GetNode());
    PayOneCoin();
}

void MoneyEffect::OnApplicationQuit() {
    for (; i < maxnum; ++i) PayOneCoin();
}

// Coins that never arrive are no longer on their way.
void MoneyEffect::OnDestroy() {
    if (PaysMoney() && i < maxnum) GameManager::Instance().RemoveOnItsWay(getMoney * (maxnum - i));
}

bool MoneyEffect::PaysMoney() const {
    // A callback whose owner is gone still stands in for the payment.
    return maxnum > 0 && callback == Action{} && moneyBoom->Name().find("super") == std::string::npos;
}

void MoneyEffect::PayOneCoin() {
    if (callback != Action{}) {
        callback();
    } else if (!PaysMoney()) {
        MsgDispatcher::SendMessage(LogicEvent::Logic_GainCashEffect);
    } else {
        GameManager::Instance().RemoveOnItsWay(getMoney);
        MsgDispatcher::SendMessage(LogicEvent::Logic_GainMoneyEffect, {getMoney, addExp});
    }
}

}  // namespace ringside
