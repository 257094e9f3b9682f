#pragma once

#include "data/tables/IntervalTables.h"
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

/// The bio lab's level stages.
using std_BioLabInterval_data = std_LevelInterval_data;
using std_BioLabInterval = std_LevelInterval;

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

/// The elevator's level stages.
using std_PipeInterval_data = std_LevelInterval_data;
using std_PipeInterval = std_LevelInterval;

}  // namespace ringside::GameWork::Data
