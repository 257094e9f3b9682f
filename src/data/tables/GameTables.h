/*
 * Holds one shared pointer per table and a flag that keeps LoadOnce from loading a second time. A
 * pointer is still null after Load if its resource was absent, so a reader has to allow for that.
 * The tables are const and FillDic is not, so a key map cannot be added later through these
 * pointers: it is there from Load or not at all.
 */
#pragma once

#include "data/tables/BoxerTables.h"
#include "data/tables/EmployeeTables.h"
#include "data/tables/FacilityTables.h"
#include "data/tables/RoomTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/SystemTables.h"
#include "data/tables/WorldTables.h"
#include "data/tables/legacy/OlderShopTables.h"

namespace ringside {

/// The tables that the economy and the club read, kept as `Shared<GameTables>()`. Each is null until `Load`.
struct GameTables {
    // Reads the tables again whatever isLoaded says. Code that copied a pointer earlier keeps the
    // old table alive and does not see the new one.
    void Load();
    /// Loads them unless this run has: the hub checks the saves against them before the economy starts on them.
    void LoadOnce() {
        if (!isLoaded) Load();
    }

    // Set at the start of Load, so it tells that a load has begun, not that each pointer is set.
    bool isLoaded = false;

    std::shared_ptr<const std_flyAnimData> m_flyAnimData;
    std::shared_ptr<const std_signIN> m_signInData;
    std::shared_ptr<const std_object> itemsData;
    std::shared_ptr<const std_ringGirl> ringGirlData;
    std::shared_ptr<const std_killBOSS> bossData;
    std::shared_ptr<const std_level> levelData;
    // Loaded without a key map, as are m_flyAnimData and ringGrilCostConfig: walk varList instead
    // of calling GetData.
    std::shared_ptr<const std_randomEVENT> randomEvent;
    std::shared_ptr<const std_boost> boostData;
    std::shared_ptr<const std_systemConfig> systemConfig;
    std::shared_ptr<const std_ringGirlCost> ringGrilCostConfig;
    std::shared_ptr<const std_largeNum> largeNumConfig;
    std::shared_ptr<const std_match> matchData;
    std::shared_ptr<const std_boxer> boxerData;
    std::shared_ptr<const std_enemyBoxer> enemyBoxerData;
    std::shared_ptr<const std_pipe> pipeData;
    std::shared_ptr<const std_matchMessage> matchMessageData;
    std::shared_ptr<const std_BioLab> bioLabConfig;
    std::shared_ptr<const std_BioLabInterval> biolabIntervalConfig;
    std::shared_ptr<const std_PipeInterval> pipeIntervalConfig;
    std::shared_ptr<const std_rivalBoxer> rivalBoxerData;
    std::shared_ptr<const std_buyMoney> buyMoneyData;
    std::shared_ptr<const std_watchAds> watchAdsConfig;
    std::shared_ptr<const std_replaceBoxer> replaceBoxerConfig;
    std::shared_ptr<const std_world> worldConfig;
    std::shared_ptr<const std_luckyWheel> luckyWheelConfig;
    std::shared_ptr<const std_gameProgress> gameProgressConfig;
    std::shared_ptr<const std_moduleOpenConfig> moduleConfig;
    std::shared_ptr<const std_Room> RoomConfigs;
    std::shared_ptr<const std_GroupRoom> GroupRoomConfigs;
    std::shared_ptr<const std_modelData> RoomResConfigs;
    // std_RoomInterval is another name for std_LevelInterval, so this can be passed to
    // FindLevelInterval, which walks the key map that Load builds.
    std::shared_ptr<const std_RoomInterval> RoomIntervalConfigs;
    std::shared_ptr<const std_RoomResearch> RoomResearchConfigs;
    std::shared_ptr<const std_employee> employeeConfigs;
    std::shared_ptr<const std_employeeSkill> employeeSkillConfigs;
    std::shared_ptr<const std_employeeCost> employeeCostConfigs;
    std::shared_ptr<const std_employeeName> employeeNameConfigs;
};

}  // namespace ringside
