// What the economy sees of a tower without rooms. Delete this file when RoomManager.cpp arrives.
#include "club/RoomManager.h"
#include "club/tower/RoomGroup.h"
#include "engine/core/Runtime.h"
namespace ringside {
// A weak definition gives way at link time to an ordinary one of the same function, so these can
// be linked beside the real manager without a duplicate symbol error.
[[gnu::weak]] RoomManager& RoomManager::Instance() {
    return Shared<RoomManager>();
}
[[gnu::weak]] RoomManager::RoomManager() {}
[[gnu::weak]] RoomManager::~RoomManager() {}
// Null agrees with the zero counts below: callers must treat it as no tower shown.
[[gnu::weak]] RoomGroup* RoomManager::CurrGroup() const {
    return nullptr;
}
[[gnu::weak]] int RoomManager::CurrGroupRoomCount() const {
    return 0;
}
[[gnu::weak]] BigInteger RoomManager::GetOffLineRoomEnergySum(int) const {
    return 0;
}
[[gnu::weak]] BigInteger RoomManager::GetOffLineRoomEnergySumWithoutSkill(int) const {
    return 0;
}
[[gnu::weak]] int RoomManager::GetGroupRoomCount(int) const {
    return 0;
}
[[gnu::weak]] int RoomManager::GetMaxRoomCount() const {
    return 0;
}
[[gnu::weak]] int RoomManager::GetMaxResearchRoomCount() const {
    return 0;
}
// With no rooms there is nothing to reset.
[[gnu::weak]] void RoomGroup::ResetGroup() {}
}  // namespace ringside
