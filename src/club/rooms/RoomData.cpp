/*
 * Derives a room's working numbers from its level, using the table rows, the room's multiples, the
 * boxer's factor and the running skill. Only the record changes here; whoever calls RefreshData
 * has to pass the results on to workers and views.
 */
#include "club/rooms/RoomData.h"

#include "club/rooms/RoomDataManager.h"
#include "data/localization/Localization.h"
#include "data/tables/ConfisHelper.h"
#include "economy/GameManager.h"
#include "economy/formulas/IncomeFormulas.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace ringside {

std::string RoomData::Name() const {
    return Localization::Get(roomName);
}

void RoomData::RefreshData() {
    RoomLv = std::min(RoomLv, RoomDataManager::MaxLv);
    RoomIntervalData = ConfisHelper::GetRoomLvInterval(RoomLv);
    const auto row = ConfisHelper::GetRoomResData(RoomLv);
    // Without a row the earlier amounts stay, though the level and the stage are already updated.
    if (!row) return;

    const GameManager& game = GameManager::Instance();
    // Scales output and speed, but not the price of the next level.
    const float boxerFactor = game.GetBoxerMuById(worldID) * static_cast<float>(game.GetStarBoxerMu());
    const auto scaled = [&](const std::string& amount) {
        return Util::MulityWithFloat(Util::GetPowByString(amount, true) * Outmultiple, boxerFactor);
    };
    const BigInteger speedWithoutSkill = scaled(row->gainEnergyspeedspeed);
    const auto restWithoutSkill = static_cast<float>(row->recoverTime);

    OnceProductionEnergy = scaled(row->totalEnergy);
    ProductionEnergySpeed = Util::MulityWithFloat(speedWithoutSkill, ProductionEnergySpeedOffset);
    NextLevelCostGlods = Util::MulityWithFloat(Util::GetPowByString(row->moneyCost, true) * Costmultiple, 1 - LvUpCost);
    // An offset of 0.25 turns a rest of 8 seconds into 6.
    IdleTime = (1 - IdleTimeOffset) * restWithoutSkill;
    // Uses the amount and the speed set above, so it has to follow both.
    workTime = RoomWorkSeconds(OnceProductionEnergy, ProductionEnergySpeed);
    RoomProductionEnergy = CalculationRoomProductionEnergy(ProductionEnergySpeed, IdleTime);
    RoomProductionEnergyWithoutSkill = CalculationRoomProductionEnergy(speedWithoutSkill, restWithoutSkill);
}

BigInteger RoomData::CalculationRoomProductionEnergy(const BigInteger& speed, float ITime) const {
    return RoomRate(OnceProductionEnergy, speed, ITime, EnergyProductionNum);
}

void RoomData::ResetSkillOffset() {
    IdleTimeOffset = 0;
    // This one is a factor, so its neutral value is 1; zero would stop production.
    ProductionEnergySpeedOffset = 1;
    LvUpCost = 0;
}

}  // namespace ringside
