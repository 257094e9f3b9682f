/*
 * Works out what the worlds earn per second. Rooms, pipe and bio lab form a chain, and the slowest
 * of the three sets the world's rate in GetSecondMoney. The lab's and the pipe's figures come from
 * their saved records through StaffedRate and are multiplied by GetBoxerMuById; the variants
 * without skill go the same way with factors of 1. The previews of a level read table rows
 * instead. WorldMu is not part of GetSecondMoney, and the offline code multiplies it in
 * afterwards.
 */
#include "economy/GameManager.h"

#include "club/RoomManager.h"
#include "economy/boxers/BoxerManager.h"
#include "economy/formulas/IncomeFormulas.h"
#include "economy/manager/Records.h"
#include "economy/superemployees/SuperEmployeeFactors.h"
#include "framework/util/MoneyText.h"

#include <algorithm>

namespace ringside {

using namespace Records;

namespace {

constexpr float kStoreyHeight = 6.42f;
// Only GetNextPipeSecondEnergy measures with this height; the rate of a saved pipe uses
// kStoreyHeight, so a change to one does not reach the other.
constexpr float kPreviewStoreyHeight = 6.4f;
constexpr float kNoSkill = 1;

/// Works on a record as on a table row.
template <class Lab>
int RestSeconds(const Lab& lab) {
    // Each time is cut to whole seconds before the sum, so 1.7 and 1.6 would make 2, not 3.
    return static_cast<int>(lab.KOTime) + static_cast<int>(lab.returnTime);
}

BigInteger StaffedRate(const BioLabItemData& lab, float loadSkill) {
    // An unstaffed lab yields nothing, which also holds GetSecondMoney down to 0 for its world.
    if (lab.gainEmployee == GameManager::kNoEmployee) return 0;
    const BigInteger loadSpeed = Util::MulityWithFloat(TableAmount(lab.gainEnergyspeed), loadSkill);
    return BioLabRate(TableAmount(lab.totalGainEnergy), loadSpeed, RestSeconds(lab));
}

BigInteger StaffedRate(const PipeItemData& pipe, float loadSkill, float moveSkill) {
    if (pipe.gainEmployee == GameManager::kNoEmployee) return 0;
    const BigInteger loadSpeed = Util::MulityWithFloat(TableAmount(pipe.gainEnergyspeedspeed), loadSkill);
    // The trip depends on the number of rooms in the pipe's own world, which is its `type`, so
    // more rooms change the rate without an upgrade.
    const PipeTrip trip{RoomManager::Instance().GetGroupRoomCount(pipe.type), kStoreyHeight,
                        pipe.moveSpeed * moveSkill};
    return PipeRate(TableAmount(pipe.totalEnergyAbsorption), loadSpeed, trip);
}

}  // namespace

BigInteger GameManager::GetBioLabSecondEnergy(int id) const {
    const auto lab = GetBioLabItemDataById(id);
    return Util::MulityWithFloat(StaffedRate(*lab, lab->upGaveEnergySpeed), GetBoxerMuById(id));
}

BigInteger GameManager::GetBioLabSecondEnergyNoSkill(int id) const {
    return Util::MulityWithFloat(StaffedRate(*GetBioLabItemDataById(id), kNoSkill), GetBoxerMuById(id));
}

BigInteger GameManager::GetPipeSecondEnergy(int id) const {
    const auto pipe = GetPipeItemDataById(id);
    return Util::MulityWithFloat(StaffedRate(*pipe, pipe->upGainEnergySpeed, pipe->upMoveSpeed), GetBoxerMuById(id));
}

BigInteger GameManager::GetPipeSecondEnergyNoSkill(int id) const {
    return Util::MulityWithFloat(StaffedRate(*GetPipeItemDataById(id), kNoSkill, kNoSkill), GetBoxerMuById(id));
}

BigInteger GameManager::GetSecondMoney(int id) const {
    // With 500 from the rooms, 300 from the pipe and 400 from the lab, the world earns 300, so
    // raising only the rooms or the lab gains nothing.
    return std::min(
        {RoomManager::Instance().GetOffLineRoomEnergySum(id), GetPipeSecondEnergy(id), GetBioLabSecondEnergy(id)});
}

BigInteger GameManager::GetSecondMoneyNoSkill(int id) const {
    return std::min({RoomManager::Instance().GetOffLineRoomEnergySumWithoutSkill(id), GetPipeSecondEnergyNoSkill(id),
                     GetBioLabSecondEnergyNoSkill(id)});
}

BigInteger GameManager::GetAllSecondMoney(int time) const {
    BigInteger sum;
    for (const int world : OpenWorlds()) sum += GetSecondMoney(world);
    // Two open worlds that earn 10 and 20 a second make 1800 in 60 seconds.
    return sum * time;
}

BigInteger GameManager::GetBioLabNextEnergy(int /*id*/, int level, float loadSkill) const {
    const auto row = Tables().bioLabConfig->GetData(level);
    // A level past the end of the table previews as 0.
    if (!row) return 0;
    const BigInteger loadSpeed = Util::MulityWithFloat(TableAmount(row->gainEnergyspeed), loadSkill);
    // The rest is counted heavyTimes + 1 times: 3 and 2 seconds with a heavyTimes of 2 make 15.
    return BioLabRate(TableAmount(row->totalGainEnergy), loadSpeed, RestSeconds(*row) * (row->heavyTimes + 1));
}

BigInteger GameManager::GetNextPipeSecondEnergy(int /*id*/, int level, float loadSkill, float moveSkill) const {
    const auto row = Tables().pipeData->GetData(level);
    if (!row) return 0;
    const BigInteger loadSpeed = Util::MulityWithFloat(TableAmount(row->gainEnergyspeedspeed), loadSkill);
    const PipeTrip trip{RoomManager::Instance().CurrGroupRoomCount(), kPreviewStoreyHeight, row->moveSpeed * moveSkill};
    return PipeRate(TableAmount(row->totalEnergyAbsorption), loadSpeed, trip);
}

float GameManager::WorldMu(int id) const {
    const auto boxer = BoxerManager::Instance().GetBoxerByWorldID(GetCurMatchId());
    const auto tomoney = static_cast<float>(Tables().worldConfig->varDic.at(id)->tomoney);
    // The factors multiply, and a missing boxer counts as 1: a boxer's 2, a tomoney of 3 and a
    // worldMultiple of 1.5 give 9.
    return (boxer ? boxer->currMutiple() : 1) * tomoney * Shared<SuperEmployeeFactors>().worldMultiple;
}

float GameManager::GetBoxerMuById(int id) const {
    const auto tier = NewestSignedTier(id);
    // Without a signed tier, or with one whose mu is not positive, the factor is 1, so the income
    // is not wiped out.
    const float mu = tier && tier->mu > 0 ? static_cast<float>(tier->mu) : 1;
    return ViewExtension::MultiplyFloat(mu, Shared<SuperEmployeeFactors>().BoxerMultiple.at(GetCurMatchId()));
}

}  // namespace ringside
