#pragma once

#include "data/tables/BoxerTables.h"
#include "data/tables/EmployeeTables.h"
#include "data/tables/FacilityTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/RoomTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/SystemTables.h"
#include "data/tables/WorldTables.h"
#include "data/tables/legacy/OlderShopTables.h"

/// Calls X(table, path) for every table. A table without a path is declared but never loaded.
#define RINGSIDE_FOR_EACH_TABLE(X)                                         \
    X(std_BioLab, "jsonData/std_bioLab")                                   \
    X(std_BioLabInterval, "jsonData/std_bioLabInterval")                   \
    X(std_GroupRoom, "jsonData/std_groupRoom")                             \
    X(std_PipeInterval, "jsonData/std_pipeInterval")                       \
    X(std_Room, "jsonData/std_room")                                       \
    X(std_RoomInterval, "jsonData/std_roomInterval")                       \
    X(std_RoomResearch, "jsonData/std_roomResearch")                       \
    X(std_SuperEmployee, "jsonData/std_SuperEmployee")                     \
    X(std_SuperEmployeeSkill, "jsonData/std_SuperEmployeeSkill")           \
    X(std_SuperEmployeeSkillLevel, "jsonData/std_SuperEmployeeSkillLevel") \
    X(std_SysGuideConfig, "jsonData/std_SysGuideConfig")                   \
    X(std_audio, "JsonConfig/std_audio")                                   \
    X(std_boost, "jsonData/std_boost")                                     \
    X(std_boxer, "jsonData/std_boxer")                                     \
    X(std_boxerPerson, "jsonData/std_boxerPerson")                         \
    X(std_boxerPersonLevle, "jsonData/std_boxerPersonLevle")               \
    X(std_buyMoney, "jsonData/std_buyMoney")                               \
    X(std_employee, "jsonData/std_employee")                               \
    X(std_employeeCost, "jsonData/std_employeeCost")                       \
    X(std_employeeName, "jsonData/std_employeeName")                       \
    X(std_employeeSkill, "jsonData/std_employeeSkill")                     \
    X(std_enemyBoxer, "jsonData/std_enemyBoxer")                           \
    X(std_flyAnimData, "jsonData/std_flyAnimData")                         \
    X(std_gameProgress, "jsonData/std_gameProgress")                       \
    X(std_guideConfig, "jsonData/std_guideConfig")                         \
    X(std_killBOSS, "jsonData/std_killBoss")                               \
    X(std_language, "JsonConfig/std_language")                             \
    X(std_largeNum, "jsonData/std_largeNum")                               \
    X(std_level, "jsonData/std_level")                                     \
    X(std_luckyWheel, "jsonData/std_luckyWheel")                           \
    X(std_match, "jsonData/std_match")                                     \
    X(std_matchMessage, "jsonData/std_matchMessage")                       \
    X(std_matchType, "")                                                   \
    X(std_modelData, "jsonData/std_modelData")                             \
    X(std_moduleOpenConfig, "jsonData/std_moduleOpenConfig")               \
    X(std_object, "jsonData/std_object")                                   \
    X(std_pipe, "jsonData/std_pipe")                                       \
    X(std_propBOX, "")                                                     \
    X(std_randomEVENT, "jsonData/std_randomEVENT")                         \
    X(std_replaceBoxer, "jsonData/std_replaceBoxer")                       \
    X(std_ringGirl, "jsonData/std_ringGirl")                               \
    X(std_ringGirlCost, "jsonData/std_ringGirlCost")                       \
    X(std_rivalBoxer, "jsonData/std_rivalBoxer")                           \
    X(std_signIN, "jsonData/std_signIN")                                   \
    X(std_systemConfig, "jsonData/std_systemConfig")                       \
    X(std_watchAds, "jsonData/std_watchAds")                               \
    X(std_wheel, "")                                                       \
    X(std_world, "jsonData/std_world")
