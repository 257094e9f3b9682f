#pragma once

#include "data/tables/IntervalTables.h"
#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// The six kinds of training room; the value is the id in `std_Room`.
enum class ERoom { R1 = 1, R2, R3, R4, R5, R6 };

/// One kind of training room.
struct std_Room_data {
    int id = 0;
    int eRoom = 0;
    std::string assetsName;
    std::string modelAssetsName;
    int height = 0;
    std::string roomName;
};
BOOST_DESCRIBE_STRUCT(std_Room_data, (), (id, eRoom, assetsName, modelAssetsName, height, roomName))
using std_Room = Table<std_Room_data>;

/// One room of a world's tower; the id is world x 100 + n.
struct std_GroupRoom_data {
    int id = 0;
    int eRoom = 0;
    int RoomLv = 0;
    std::string printMultiple;  // Scales the level table's energy.
    std::string costMultiple;   // Scales the level table's prices.
    std::string unLockCost;
};
BOOST_DESCRIBE_STRUCT(std_GroupRoom_data, (), (id, eRoom, RoomLv, printMultiple, costMultiple, unLockCost))
using std_GroupRoom = Table<std_GroupRoom_data>;

/// One room level, before the room's own multiples.
struct std_modelData_data {
    int id = 0;
    int level = 0;
    std::string moneyCost;
    int workerNumber = 0;
    double recoverTime = 0;
    std::string gainEnergyspeedspeed;
    std::string totalEnergy;
};
BOOST_DESCRIBE_STRUCT(std_modelData_data, (),
                      (id, level, moneyCost, workerNumber, recoverTime, gainEnergyspeedspeed, totalEnergy))
using std_modelData = Table<std_modelData_data>;

/// The rooms' level stages.
using std_RoomInterval_data = std_LevelInterval_data;
using std_RoomInterval = std_LevelInterval;

/// Research that blocks the way to a room.
struct std_RoomResearch_data {
    int id = 0;
    int roomID = 0;
    std::string modeAsset;
    int needTimes = 0;  // Seconds.
    std::string needGolds;
    int needDiamond = 0;
};
BOOST_DESCRIBE_STRUCT(std_RoomResearch_data, (), (id, roomID, modeAsset, needTimes, needGolds, needDiamond))
using std_RoomResearch = Table<std_RoomResearch_data>;

}  // namespace ringside::GameWork::Data
