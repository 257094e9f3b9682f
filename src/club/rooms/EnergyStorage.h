#pragma once

#include "club/rooms/EnergyStorageView.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

/// A room's tank. It holds any amount of energy until the elevator takes it.
class EnergyStorage final : public Object, public Listener {
public:
    explicit EnergyStorage(std::shared_ptr<EnergyStorageData> data) : Data(std::move(data)) {}

    void Init();
    void SetParent(Node& parent, Vector3 position);
    /// Its model goes with the room's.
    void Destroy() { StopListening(); }

    /// Where flying energy enters it, in the world.
    Vector3 EnergyStoragePos() const { return m_enterPoint; }
    void AfferentEnergy(const BigInteger& EnergyNum);
    /// Gives the smaller of the need and the stock.
    BigInteger TransportEnergy(const BigInteger& NeedEnergy);

private:
    void HaveEnergy() const;
    void RefreshEnergyStorageModel() { View.RefreshView(*Data); }

    std::shared_ptr<EnergyStorageData> Data;
    EnergyStorageView View;
    Vector3 m_enterPoint{0};
};

using IEnergyStorage = EnergyStorage;

}  // namespace ringside
