#pragma once

#include "engine/core/BigInteger.h"

namespace ringside {

/// The kind of a worker, which is that of its room.
enum class EEnergyProduction { E1 = 1, E2, E3, E4, E5, E6 };

enum class EEnergyProductionState { Idel, Ready, Work, WaitWork };

/// The numbers of one worker.
struct EnergyProductionData {
    /// Takes the room's numbers. A buff stays in force.
    void SetData(const BigInteger& energy, float workTime, float idleTime) {
        OnceProductionEnergy = energy;
        TempOnceProductionEnergyTime = workTime;
        TempIdleTime = idleTime;
    }

    /// The seconds of work and of rest, buff included.
    float OnceProductionEnergyTime() const { return TempOnceProductionEnergyTime * TimeOffset; }
    float IdleTime() const { return TempIdleTime * TimeOffset; }

    int Sid = 0;
    int roomID = 0;
    EEnergyProduction eEnergyProduction = EEnergyProduction::E1;
    BigInteger OnceProductionEnergy;
    bool isInScreen = false;
    /// It starts work without a tap.
    bool isAutoProduction = false;
    /// The seconds left of the work or the rest.
    float stateTimes = 0;
    /// The room's times, and a buff's factor on both.
    float TempOnceProductionEnergyTime = 0;
    float TempIdleTime = 0;
    float TimeOffset = 1;
};

}  // namespace ringside
