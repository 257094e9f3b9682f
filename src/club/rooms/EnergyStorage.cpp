/*
 * Keeps a room's stock of energy and its view in step: AfferentEnergy adds, TransportEnergy takes,
 * and bus messages ask for a redraw or for word of any stock. Init must run before SetParent,
 * which needs the model that it creates.
 */
#include "club/rooms/EnergyStorage.h"

#include <algorithm>

namespace ringside {

void EnergyStorage::Init() {
    Listen(LogicEvent::Logic_RefreshEnergyStorageModel, &EnergyStorage::RefreshEnergyStorageModel);
    View.CreateView();
    RefreshEnergyStorageModel();
    Listen(LogicEvent::Logic_HaveEnergy, &EnergyStorage::HaveEnergy);
}

void EnergyStorage::SetParent(Node& parent, Vector3 position) {
    m_enterPoint = View.SetParent(parent, position);
}

void EnergyStorage::AfferentEnergy(const BigInteger& EnergyNum) {
    MsgDispatcher::SendMessage(LogicEvent::Logic_RoomHaveEnergy);
    Data->EnergySumNum += EnergyNum;
    // Off screen only the stock changes, which spares the redraw.
    if (Data->isInScreen) RefreshEnergyStorageModel();
}

BigInteger EnergyStorage::TransportEnergy(const BigInteger& NeedEnergy) {
    // A need of 80 from a stock of 50 gives 50 and leaves 0, so the stock can't go negative.
    BigInteger given = std::min(NeedEnergy, Data->EnergySumNum);
    Data->EnergySumNum -= given;
    RefreshEnergyStorageModel();
    return given;
}

void EnergyStorage::HaveEnergy() const {
    if (!Data->EnergySumNum.IsZero()) MsgDispatcher::SendMessage(LogicEvent::Logic_RoomHaveEnergy);
}

}  // namespace ringside
