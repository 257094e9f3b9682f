#include "Checks.h"
#include "TableCheck.h"

namespace ringside {

void CheckArt(Report& report) {
    const GameTables& tables = Tables();
    ForEachRow(report, tables.buyMoneyData, [&](const auto& row, const Rules& rules) {
        report.ExpectSprite(rules.Place(), "Alpha/" + row.boostICON);
    });
    ForEachRow(report, tables.watchAdsConfig,
               [&](const auto& row, const Rules& rules) { report.ExpectSprite(rules.Place(), "Alpha/" + row.icon); });
    ForEachRow(report, tables.matchData, [&](const auto& row, const Rules& rules) {
        report.ExpectSprite(rules.Place(), fmt::format("WorldIcon/EnergyIcon{}", row.id));
    });
}

}  // namespace ringside
