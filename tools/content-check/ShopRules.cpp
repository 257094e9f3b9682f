/*
 * Holds the shop's tables to the rules their rows must meet, with CheckShop and CheckOlderShop
 * each taking its own set of tables. Both read the shared tables and change nothing. ForEachRow
 * hands each rule a place that names the table and row, so a failure points at its row. A failed
 * rule is reported and the next one still runs, except where a rule's answer guards the step after
 * it.
 */
#include "Checks.h"
#include "TableCheck.h"

namespace ringside {
namespace {

constexpr int kFreeFirstBoost = 2;
constexpr int kSpeedUpBoost = 1001;
constexpr int kFirstPrize = 1001;
constexpr int kJackpot = 1004;

}  // namespace

void CheckShop(Report& report) {
    const GameTables& tables = Tables();
    // First and last are the same id here, so this asks for boost 2 alone.
    ExpectIds(report, tables.boostData, kFreeFirstBoost, kFreeFirstBoost);
    ForEachRow(report, tables.boostData, [](const auto& row, const Rules& rules) {
        rules.Expect(row.id > 1 && row.id != kSpeedUpBoost,
                     "the id is the multiplier, and 1001 is the advertisement speed-up");
        rules.Expect(row.param > 0 && row.price > 0, "needs a duration and a price");
    });
    ForEachRow(report, tables.buyMoneyData, [](const auto& row, const Rules& rules) {
        rules.Expect(row.id < 100, "the id must be below 100");
        rules.Expect(row.moneyTime > 0 && row.price > 0, "needs a duration and a price");
    });

    ExpectCounted(report, tables.watchAdsConfig);
    ForEachRow(report, tables.watchAdsConfig, [](const auto& row, const Rules& rules) {
        rules.Expect(row.param > 0, "needs a duration");
        rules.SavedText(row.icon);
    });

    ExpectIds(report, tables.luckyWheelConfig, kFirstPrize, kJackpot);
    ForEachRow(report, tables.luckyWheelConfig, [](const auto& row, const Rules& rules) {
        // The prizes 1001 to 1003 must pay 1 to 50 diamonds; the jackpot's addUp is not held to
        // that range.
        if (row.id != kJackpot) rules.Diamonds(row.addUp);
    });
}

void CheckOlderShop(Report& report) {
    const GameTables& tables = Tables();
    ForEachRow(report, tables.itemsData, [](const auto& row, const Rules& rules) { rules.SavedText(row.desc); });
    ForEachRow(report, tables.m_signInData, [&](const auto& row, const Rules& rules) {
        rules.Refers(tables.itemsData, row.objectID);
        // An empty extra passes. The size is tested first because extra[0] is read only if that
        // rule holds.
        if (!row.extra.empty() && rules.Expect(row.extra.size() == 2, "extra is an item and a count"))
            rules.Refers(tables.itemsData, row.extra[0]);
    });
    ForEachRow(report, tables.randomEvent, [&](const auto& row, const Rules& rules) {
        rules.Expect(row.rewardTYPE.size() == row.objectNUM.size(), "needs a count for each item");
        for (const int item : row.rewardTYPE) rules.Refers(tables.itemsData, item);
    });
    ForEachRow(report, tables.ringGirlData, [](const auto& row, const Rules& rules) {
        rules.Expect(row.function.size() == 2, "function has two factors");
        // Joining the texts is enough, since the rule looks for a forbidden character anywhere in
        // them.
        rules.SavedText(row.name + row.icon);
    });
    ForEachRow(report, tables.ringGrilCostConfig, [](const auto& row, const Rules& rules) {
        // Under this rule {5, 3} stands for 5 x 10^3 = 5000.
        rules.Expect(row.cost.size() == 2, "cost is a number and a power of ten");
    });
    ForEachRow(report, tables.bossData, [](const auto& row, const Rules& rules) {
        rules.Expect(row.bossHP.size() == 2, "bossHP is a number and a power of ten");
        rules.SavedText(row.bossICON + row.bossNAME);
    });
    ExpectIds(report, tables.levelData, 1, 1);
}

}  // namespace ringside
