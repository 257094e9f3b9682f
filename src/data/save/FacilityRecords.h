#pragma once

#include "data/save/Record.h"

namespace ringside {

/// The bio lab of the world `type`.
struct BioLabItemData {
    /// The lab's id is this and its world, by which its staff name it.
    static constexpr int kOwnerBase = 2000;

    int type = 0;
    int id = 0;
    int level = 0;
    std::string totalGainEnergy;
    std::string gainEnergyspeed;
    double KOTime = 0;
    double returnTime = 0;
    int heavyTimes = 0;
    float upGaveEnergySpeed = 0;
    float reductCost = 0;
    std::string cost;
    int gainEmployee = 0;
    int employId = 0;
    int SID = 0;
};
BOOST_DESCRIBE_STRUCT(BioLabItemData, (),
                      (type, id, level, totalGainEnergy, gainEnergyspeed, KOTime, returnTime, heavyTimes,
                       upGaveEnergySpeed, reductCost, cost, gainEmployee, employId, SID))

/// The saved list of `BioLabItemData`.
struct BioLabData {
    RecordList<BioLabItemData> bioLabList;
};
BOOST_DESCRIBE_STRUCT(BioLabData, (), (bioLabList))

/// The energy elevator of the world `type`.
struct PipeItemData {
    /// The elevator's id is this and its world, by which its staff name it.
    static constexpr int kOwnerBase = 1000;

    int type = 0;
    int id = 0;
    int level = 0;
    std::string totalEnergyAbsorption;
    std::string gainEnergyspeedspeed;
    double moveSpeed = 0;
    std::string cost;
    int gainEmployee = 0;
    float upGainEnergySpeed = 0;
    float upMoveSpeed = 0;
    float reductCost = 0;
    int SID = 0;
};
BOOST_DESCRIBE_STRUCT(PipeItemData, (),
                      (type, id, level, totalEnergyAbsorption, gainEnergyspeedspeed, moveSpeed, cost, gainEmployee,
                       upGainEnergySpeed, upMoveSpeed, reductCost, SID))

/// The saved list of `PipeItemData`.
struct PipeData {
    RecordList<PipeItemData> pipeList;
};
BOOST_DESCRIBE_STRUCT(PipeData, (), (pipeList))

}  // namespace ringside
