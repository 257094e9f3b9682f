/*
 * Finds and changes the older shop's item and ring girl records, prices levels, and sums what the
 * open items earn. An item holds pairs of coefficients, one for cost and one for output, which
 * grow with its level. SetWholeRingGirlCoe and SetGainMoneyEffient keep their results in members,
 * and the second multiplies by the first. After a change to a girl or to the stage they must
 * therefore run again in that order. The income also needs a current floor in m_levelItemData.
 */
#include "economy/legacy/OlderShopSet.h"

#include "data/save/UserVariable.h"
#include "data/save/legacy/OlderShopRecords.h"
#include "economy/GameManager.h"
#include "economy/manager/Records.h"
#include "framework/util/Util.h"

#include <array>
#include <cmath>

namespace ringside {

using namespace Records;

namespace {

struct BulkStep {
    BuyBatState state;
    const char* label;
};

// SetBatBuyState steps through the entries in this order, so moving one changes what the player
// sees next.
constexpr std::array<BulkStep, 5> kBulkSteps{{{BuyBatState::One, "X1"},
                                              {BuyBatState::Ten, "X10"},
                                              {BuyBatState::Hundred, "X100"},
                                              {BuyBatState::Next, "Next"},
                                              {BuyBatState::Max, "Max"}}};

// The places in an item's pairs of coefficients.
constexpr int kCost = 0;
constexpr int kOutput = 1;
// The places in a ring girl's `function`.
constexpr int kOwnItemFactor = 0;
constexpr int kAllItemsFactor = 1;

/// An item's time is scaled by this, so that it divides as a whole number.
constexpr int kTimeScale = 8'640'000;

BigInteger LevelPrice(const UserVariable& item, int level, float factor) {
    // The factor scales the coefficient before the growth by level is applied. An item without its
    // pairs throws here.
    return Util::GetBigNum(item.moneyRelevant.value().at(kCost) * factor, item.indexRelated.value().at(kCost), level);
}

float FactorOf(const RingGirlItemData& girl, int which) {
    // The first level leaves the factor neutral, and later ones compound: a value of 1.5 at level
    // 3 gives 1.5 squared, 2.25.
    if (girl.levelOne < 2) return 1;
    return static_cast<float>(std::pow(girl.function.at(which), girl.levelOne - 1));
}

void SaveItems() {
    UserDataPrefs::SaveData<UserData>(Saves().userDataDic, ConstPath::userFileName);
}

}  // namespace

std::shared_ptr<UserVariable> OlderShopSet::GetCurDataByType(int type) const {
    // Gives null both before the records are loaded and for an unknown type.
    return Saves().userDataDic ? Find(*Saves().userDataDic, type) : nullptr;
}

bool OlderShopSet::GetIsOpenByType(int type) const {
    const auto item = GetCurDataByType(type);
    return item && item->isOpen;
}

std::shared_ptr<UserVariable> OlderShopSet::SetDataOpen(const UserVariable& data) {
    // The argument serves to name the type; the change is made to the saved record, which is
    // returned. An unknown type saves nothing and gives null.
    auto item = GetCurDataByType(data.type);
    if (!item) return nullptr;
    item->isOpen = true;
    SaveItems();
    return item;
}

std::shared_ptr<UserVariable> OlderShopSet::SetDataIsComplete(const UserVariable& data, bool isCom) {
    auto item = GetCurDataByType(data.type);
    if (!item) return nullptr;
    item->isComplete = isCom;
    SaveItems();
    return item;
}

BigInteger OlderShopSet::GetBatMoney(const UserVariable& data, int batCoe, float efficentCoe) const {
    BigInteger sum;
    // Starts at the item's present level: level 5 and a count of 3 add the prices at 5, 6 and 7.
    for (int step = 0; step < batCoe; ++step) sum += LevelPrice(data, data.level + step, efficentCoe);
    return sum;
}

int OlderShopSet::GetMaxBatMoney(int level, BigInteger big, const UserVariable& data, int batCoe,
                                 float reduceFuel) const {
    // Adds one level's price at a time to the sum passed in until it exceeds the player's money.
    // With batCoe 1, a sum of 0, 100 in hand and prices 30, 40 and 50, the sums are 30, 70 and
    // 120, and the result is 2.
    for (int levels = batCoe - 1;; ++levels, ++level) {
        const BigInteger price = LevelPrice(data, level, reduceFuel);
        big += price;
        // A price of zero or less must end the loop, since the sum might then never exceed the
        // money.
        if (price <= 0 || big > GameManager::Instance().GetCurMoney()) return levels;
    }
}

BuyBatState OlderShopSet::GetBatBuyState() const {
    return kBulkSteps[m_batState].state;
}

void OlderShopSet::SetBatBuyState() {
    // Wraps from the last entry to the first.
    m_batState = (m_batState + 1) % static_cast<int>(kBulkSteps.size());
}

std::string OlderShopSet::GetCurrencyBatText() const {
    return kBulkSteps[m_batState].label;
}

void OlderShopSet::SetGainMoneyEffient() {
    BigInteger gain;
    for (const auto& [type, item] : *Saves().userDataDic) {
        // The item's type doubles as the girl's layer in the current stage.
        const auto girl = GetRingGrilItemData(GetCurStage(), type);
        // An item time of 0.5 becomes 4,320,000. An output of 100 with a floor factor of 1 then
        // gives 100 * 8,640,000 / 4,320,000 = 200.
        const BigInteger scaledTime(std::nearbyint(item->time * kTimeScale));
        // Closed items, and those whose girl is missing or not yet gained, add nothing. A time
        // that rounds to zero is skipped too, as it is the divisor below.
        if (!item->isOpen || !girl || !girl->gain || scaledTime <= 0) continue;
        const double coefficient = item->moneyRelevant.value().at(kOutput) * FactorOf(*girl, kOwnItemFactor);
        const BigInteger output = Util::GetOutPut(coefficient, item->indexRelated.value().at(kOutput), item->level);
        gain += output * kTimeScale * m_levelItemData->factor / scaledTime;
    }
    // The factor shared by the whole stage is applied once to the sum, after each girl's own
    // factor has gone into her item.
    m_gainMoneyEffient = Util::MulityWithFloat(gain, m_wholeRingGirlCoe);
}

const RecordMap<RingGirlItemData>& OlderShopSet::GetRingGrilDic(int stage) const {
    // Static, so that the reference returned for an unknown stage stays valid.
    static const RecordMap<RingGirlItemData> kNone;
    const auto& stages = *Saves().ringGrilDataDic;
    return stages.contains(stage) ? stages.at(stage) : kNone;
}

std::shared_ptr<RingGirlItemData> OlderShopSet::GetRingGrilItemData(int stage, int layer) const {
    return Find(GetRingGrilDic(stage), layer);
}

std::shared_ptr<RingGirlItemData> OlderShopSet::GetRingGrilItemByLayer(int stage, int layer) const {
    auto girl = GetRingGrilItemData(stage, layer);
    // The stage is tested first, so a missing stage logs one message and not a second about the
    // layer. The result is null in both cases.
    if (!Saves().ringGrilDataDic->contains(stage)) {
        Util::LogError(fmt::format("ringGrilDic不存在stage:{}", stage));
    } else if (!girl) {
        Util::LogError(fmt::format("ringGrilDic不存在layer:{}", layer));
    }
    return girl;
}

void OlderShopSet::SetRingGrilData(std::shared_ptr<RingGirlItemData> item) {
    auto& stages = *Saves().ringGrilDataDic;
    // A record whose stage is not in the map is not added, though the save below still runs.
    if (stages.contains(item->stage)) stages[item->stage][item->layer] = item;
    UserDataPrefs::SaveRingGrilData();
}

void OlderShopSet::SetWholeRingGirlCoe() {
    // Starting again from 1 keeps repeated calls from compounding. Gained girls with factors 1.2
    // and 1.5 give 1.8.
    m_wholeRingGirlCoe = 1;
    for (const auto& [layer, girl] : GetRingGrilDic(GetCurStage())) {
        if (girl->gain) m_wholeRingGirlCoe *= FactorOf(*girl, kAllItemsFactor);
    }
}

BigInteger OlderShopSet::GetRingGrilCost(int layer, int level) const {
    for (const auto& row : Tables().ringGrilCostConfig->varList) {
        if (row->layer == layer && row->level == level) return Util::GetPowByInteger(row->cost.at(0), row->cost.at(1));
    }
    // A layer and level without a row in the table cost 0.
    return 0;
}

}  // namespace ringside
