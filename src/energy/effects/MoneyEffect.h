#pragma once

#include "engine/core/BigInteger.h"
#include "engine/scene/Node.h"
#include "engine/scene/Script.h"

#include <vector>

namespace ringside {

/// Coins or diamonds that burst from a point and fly to the wallet, each paying its share as it arrives. It removes
/// itself after the last one.
class MoneyEffect final : public Script {
public:
    /// Call it before the effect's first frame. With a callback the coins run that instead of paying.
    void SetOrignal(Vector3 orignalPos, Vector3 tar, int firstAngel, int lastAngel, int maxNum,
                    const BigInteger& _getMoney, Action _callback, bool IsAddExp);

private:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    /// What each coin pays as it arrives. Money and diamonds count as on their way to the wallet until then.
    enum class Pays { Callback, Money, Diamond };
    Pays Payment() const;
    /// Counts coins onto (or, negative, off) their way to the wallet.
    void CountOnTheWay(int coins) const;
    Routine Burst();
    void ThrowCoin();
    void Arrive(Node& coin);
    void PayOneCoin();

    Handle<Node> moneyParent;
    Handle<Node> moneyBoom;
    std::vector<Handle<Node>> arriveFirstMoney;
    Vector3 pos{-1, 9.2f, 0};
    /// How far the coins jump, in tenths of a unit.
    std::vector<int> radius{10, 40};
    int i = 0;
    int angel0 = 0;
    int angel1 = 0;
    int maxnum = 0;
    bool addExp = true;
    BigInteger getMoney;
    Action callback;

    RINGSIDE_FIELDS(MoneyEffect, (Script), moneyParent, moneyBoom, radius)
};

}  // namespace ringside
