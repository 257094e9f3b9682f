/*
 * Fills the members of GameTables from JSON resources, one call per table. Each call goes through
 * LoadInto to StaticDataLoader::ResourcesLoadData, which returns a new table, or null when the
 * resource is absent; a value that does not fit its field throws out of Load. The last argument
 * decides whether the table also gets its key map.
 */
#include "data/tables/GameTables.h"

namespace ringside {
namespace {

// Passed as `keyed`, this leaves varDic empty, so GetData returns null for every key and the rows
// are reached through varList.
constexpr bool kListOnly = false;

// T is deduced from the member, so the member's type picks the row layout and the path has to name
// a resource with those columns.
template <class T>
void LoadInto(std::shared_ptr<const T>& table, std::string_view path, bool keyed = true) {
    table = StaticDataLoader::ResourcesLoadData<T>(path, keyed);
}

}  // namespace

void GameTables::Load() {
    isLoaded = true;
    LoadInto(m_flyAnimData, "jsonData/std_flyAnimData", kListOnly);
    LoadInto(m_signInData, "jsonData/std_signIN");
    LoadInto(itemsData, "jsonData/std_object");
    LoadInto(ringGirlData, "jsonData/std_ringGirl");
    // The path is written out and need not match the type's name: std_killBOSS is read from
    // jsonData/std_killBoss.
    LoadInto(bossData, "jsonData/std_killBoss");
    LoadInto(levelData, "jsonData/std_level");
    LoadInto(randomEvent, "jsonData/std_randomEVENT", kListOnly);
    LoadInto(boostData, "jsonData/std_boost");
    LoadInto(systemConfig, "jsonData/std_systemConfig");
    LoadInto(ringGrilCostConfig, "jsonData/std_ringGirlCost", kListOnly);
    LoadInto(largeNumConfig, "jsonData/std_largeNum");
    LoadInto(matchData, "jsonData/std_match");
    LoadInto(boxerData, "jsonData/std_boxer");
    LoadInto(enemyBoxerData, "jsonData/std_enemyBoxer");
    LoadInto(pipeData, "jsonData/std_pipe");
    LoadInto(matchMessageData, "jsonData/std_matchMessage");
    LoadInto(bioLabConfig, "jsonData/std_bioLab");
    LoadInto(biolabIntervalConfig, "jsonData/std_bioLabInterval");
    LoadInto(pipeIntervalConfig, "jsonData/std_pipeInterval");
    LoadInto(rivalBoxerData, "jsonData/std_rivalBoxer");
    LoadInto(buyMoneyData, "jsonData/std_buyMoney");
    LoadInto(watchAdsConfig, "jsonData/std_watchAds");
    LoadInto(replaceBoxerConfig, "jsonData/std_replaceBoxer");
    LoadInto(worldConfig, "jsonData/std_world");
    LoadInto(luckyWheelConfig, "jsonData/std_luckyWheel");
    LoadInto(gameProgressConfig, "jsonData/std_gameProgress");
    LoadInto(moduleConfig, "jsonData/std_moduleOpenConfig");
    LoadInto(RoomConfigs, "jsonData/std_room");
    LoadInto(GroupRoomConfigs, "jsonData/std_groupRoom");
    LoadInto(RoomResConfigs, "jsonData/std_modelData");
    LoadInto(RoomIntervalConfigs, "jsonData/std_roomInterval");
    LoadInto(RoomResearchConfigs, "jsonData/std_roomResearch");
    LoadInto(employeeConfigs, "jsonData/std_employee");
    LoadInto(employeeSkillConfigs, "jsonData/std_employeeSkill");
    LoadInto(employeeCostConfigs, "jsonData/std_employeeCost");
    LoadInto(employeeNameConfigs, "jsonData/std_employeeName");
}

}  // namespace ringside
