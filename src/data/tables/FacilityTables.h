#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// One level of the bio lab; `cost` buys the next.
struct std_BioLab_data {
    int id = 0;
    int level = 0;
    std::string totalGainEnergy;
    std::string gainEnergyspeed;
    double KOTime = 0;
    double returnTime = 0;
    int heavyTimes = 0;
    std::string cost;
};
BOOST_DESCRIBE_STRUCT(std_BioLab_data, (),
                      (id, level, totalGainEnergy, gainEnergyspeed, KOTime, returnTime, heavyTimes, cost))
using std_BioLab = Table<std_BioLab_data>;

/// A run of lab levels that ends in a diamond reward.
struct std_BioLabInterval_data {
    int id = 0;
    int minLv = 0;
    int maxLv = 0;
    int stageId = 0;
    int stageIndex = 0;
    int reward = 0;
};
BOOST_DESCRIBE_STRUCT(std_BioLabInterval_data, (), (id, minLv, maxLv, stageId, stageIndex, reward))
using std_BioLabInterval = Table<std_BioLabInterval_data>;

/// One level of the energy elevator; `cost` buys the next.
struct std_pipe_data {
    int id = 0;
    int level = 0;
    std::string totalEnergyAbsorption;
    std::string gainEnergyspeedspeed;
    double moveSpeed = 0;
    std::string cost;
};
BOOST_DESCRIBE_STRUCT(std_pipe_data, (), (id, level, totalEnergyAbsorption, gainEnergyspeedspeed, moveSpeed, cost))
using std_pipe = Table<std_pipe_data>;

/// A run of elevator levels that ends in a diamond reward.
struct std_PipeInterval_data {
    int id = 0;
    int minLv = 0;
    int maxLv = 0;
    int stageId = 0;
    int stageIndex = 0;
    int reward = 0;
};
BOOST_DESCRIBE_STRUCT(std_PipeInterval_data, (), (id, minLv, maxLv, stageId, stageIndex, reward))
using std_PipeInterval = Table<std_PipeInterval_data>;

}  // namespace ringside::GameWork::Data
