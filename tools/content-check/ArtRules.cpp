/*
 * Builds the resource path for each sprite and template that the content tables name, in the same
 * way for every row, and asks the Report whether it exists. Nothing is loaded or drawn, and a
 * missing resource does not stop the check, so one run lists them all. The prefixes and the order
 * of the joined parts must match the paths the game itself asks for.
 */
#include "Checks.h"
#include "TableCheck.h"
#include "data/tables/ConfisHelper.h"

namespace ringside {

void CheckArt(Report& report) {
    const GameTables& tables = Tables();
    // Generic in the row type, because boxers and rivals are different tables that both have an
    // icon. The figures below work the same way with modelRes.
    const auto hasPortrait = [&](const auto& row, const Rules& rules) {
        report.ExpectSprite(rules.Place(), "boxerIcon/" + row.icon);
    };
    ForEachRow(report, tables.boxerData, hasPortrait);
    ForEachRow(report, tables.rivalBoxerData, hasPortrait);
    const auto hasFigure = [&](const auto& row, const Rules& rules) {
        report.ExpectTemplate(rules.Place(), "Prefabs/Entity/" + row.modelRes);
    };
    ForEachRow(report, tables.boxerData, hasFigure);
    ForEachRow(report, tables.rivalBoxerData, hasFigure);
    ForEachRow(report, tables.matchData, [&](const auto& row, const Rules& rules) {
        report.ExpectTemplate(rules.Place(), "Prefabs/Entity/floor/" + row.mathRes);
    });
    ForEachRow(report, tables.employeeConfigs, [&](const auto& row, const Rules& rules) {
        // Each skin needs both an icon and a figure: icon "cook" with skin "2" asks for
        // EmployeeIcon/cook2, and the template is joined from modeAsset in the same way. An
        // employee without skins asks for nothing.
        for (const std::string& skin : row.skins) {
            report.ExpectSprite(rules.Place(), "EmployeeIcon/" + row.icon + skin);
            report.ExpectTemplate(rules.Place(), "Prefabs/Employee/" + row.modeAsset + skin);
        }
    });
    ForEachRow(report, tables.employeeSkillConfigs, [&](const auto& row, const Rules& rules) {
        report.ExpectSprite(rules.Place(), fmt::format("SkillIcon/skill{}", row.skillType));
        report.ExpectTemplate(rules.Place(), "Prefabs/Employee/" + row.effName);
    });
    ForEachRow(report, tables.boostData, [&](const auto& row, const Rules& rules) {
        report.ExpectSprite(rules.Place(), "Alpha/" + row.boostICON);
    });
    ForEachRow(report, tables.GroupRoomConfigs, [&](const auto& row, const Rules& rules) {
        const auto kind = ConfisHelper::GetRoomConfig(static_cast<ERoom>(row.eRoom));
        // Without a kind there are no asset names to build paths from. The reference to the room
        // itself is tested in CheckRooms.
        if (!kind) return;
        report.ExpectTemplate(rules.Place(), "Prefabs/Room/" + kind->assetsName);
        // The model depends on the row's RoomLv as well: "Hall" at RoomLv 2 needs RoomModel/Hall2.
        report.ExpectTemplate(rules.Place(),
                              fmt::format("Prefabs/Room/RoomModel/{}{}", kind->modelAssetsName, row.RoomLv));
        report.ExpectTemplate(rules.Place(), fmt::format("Prefabs/EnergyProduction/EnergyProduction_E{}", row.eRoom));
    });
    ForEachRow(report, tables.matchData, [&](const auto& row, const Rules& rules) {
        report.ExpectTemplate(rules.Place(), fmt::format("Prefabs/Scenery/World{}", row.id));
        // These three exist once per world, so world 3 needs EnergyEntity3, EnergySphere3 and
        // HitEffect3.
        for (const char* name : {"EnergyEntity", "EnergySphere", "HitEffect"}) {
            report.ExpectTemplate(rules.Place(), fmt::format("Prefabs/EnergyProduction/{}{}", name, row.id));
        }
    });
    ForEachRow(report, tables.buyMoneyData, [&](const auto& row, const Rules& rules) {
        report.ExpectSprite(rules.Place(), "Alpha/" + row.boostICON);
    });
    ForEachRow(report, tables.watchAdsConfig,
               [&](const auto& row, const Rules& rules) { report.ExpectSprite(rules.Place(), "Alpha/" + row.icon); });
    ForEachRow(report, tables.matchData, [&](const auto& row, const Rules& rules) {
        report.ExpectSprite(rules.Place(), "WorldIcon/" + row.icon);
        report.ExpectSprite(rules.Place(), fmt::format("WorldIcon/EnergyIcon{}", row.id));
    });
    ForEachRow(report, tables.RoomIntervalConfigs, [&](const auto& row, const Rules& rules) {
        // Named by stageId and not by the row's id, so several rows may share a picture.
        report.ExpectSprite(rules.Place(), fmt::format("Room/RoomLvP{}", row.stageId));
        report.ExpectSprite(rules.Place(), fmt::format("Alpha/pz{}", row.stageId));
    });
    ForEachRow(report, tables.biolabIntervalConfig, [&](const auto& row, const Rules& rules) {
        report.ExpectSprite(rules.Place(), fmt::format("Alpha/RoomLvBG{}", row.stageId));
    });
    // In this table the desc column holds the name of a sprite.
    ForEachRow(report, tables.itemsData,
               [&](const auto& row, const Rules& rules) { report.ExpectSprite(rules.Place(), "common/" + row.desc); });
    // No row is visited for these last two, so the place is given in words.
    report.ExpectTemplate("the star boxer", "Prefabs/Entity/StarMan_skin");
    report.ExpectSprite("the boxer overview", "boxerIcon/vorlix");
}

}  // namespace ringside
