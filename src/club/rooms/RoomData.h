#pragma once

#include "club/tower/GroupResearchData.h"
#include "data/save/Record.h"
#include "data/save/SaveRules.h"
#include "engine/core/BigInteger.h"

namespace ringside {

/// The record of a room's tank.
struct EnergyStorageData {
    BigInteger EnergySumNum;
    /// The room's share of its world's production, from 0 to 1.
    float EnergyProportion = 0;
    bool isInScreen = false;
};

/// A room's level and the numbers that follow from it. Amounts are hundredths, times seconds. A copy with another
/// level, refreshed, is a preview of that level.
struct RoomData {
    static constexpr int kNoEmployee = -1;

    /// Recomputes all that follows from the level, the multiples, the boxer and the skill.
    void RefreshData();
    /// The room's income per second at that speed and rest.
    BigInteger CalculationRoomProductionEnergy(const BigInteger& speed, float ITime) const;
    void RefreshProductionEnergy(float value) { storageData.EnergyProportion = value; }
    void ResetSkillOffset();

    std::string ToLocalData() const;
    /// False when the text is no room record.
    bool ReadLocalData(std::string_view text);
    /// The name of the room's kind in the current language.
    std::string Name() const;

    int worldID = 0;
    int SID = 0;
    ERoom eRoom = ERoom::R1;
    /// The language key of the kind's name.
    std::string roomName;
    int RoomLv = 1;
    /// Which variant of the interior it has.
    int RoomSelfLv = 1;
    float height = 0;
    std::string assetsName;
    std::string ModelAssetsName;
    RowPtr<std_RoomInterval_data> RoomIntervalData;
    BigInteger Outmultiple;
    BigInteger Costmultiple;

    /// What one worker makes in a cycle, and in a second of work.
    BigInteger OnceProductionEnergy;
    BigInteger ProductionEnergySpeed;
    float workTime = 0;
    float IdleTime = 0;
    /// What the whole room makes in a second.
    BigInteger RoomProductionEnergy;
    BigInteger RoomProductionEnergyWithoutSkill;
    BigInteger NextLevelCostGlods;

    /// The number of workers.
    int EnergyProductionNum = 1;
    /// The employee's id.
    int HaveEmployee = kNoEmployee;
    EnergyStorageData storageData;

    // The running skill: a fraction off the rest, a factor on the speed, a fraction off the price.
    float IdleTimeOffset = 0;
    float ProductionEnergySpeedOffset = 1;
    float LvUpCost = 0;
};

/// The records of one world's tower, which outlive its showing.
struct GroupRoomData {
    std::string ToLocalData() const;
    /// False when the text is no world segment. Damaged records within it are skipped.
    bool ReadLocalData(std::string_view text);

    int id = 0;
    /// In the order of building, which decides the table row that each takes.
    RecordMap<RoomData> dicRoomDatas;
    std::shared_ptr<ringside::GroupResearchData> GroupResearchData = std::make_shared<ringside::GroupResearchData>();
};

const SaveRules::Rules<RoomData>& RulesOf(const RoomData*);
const SaveRules::Rules<GroupRoomData>& RulesOf(const GroupRoomData*);

}  // namespace ringside
