#pragma once

#include "economy/controls/Control.h"

namespace ringside::GameFramework::LogicControl {

/// Sells levels of the bio lab on "Logic_UpBioLab" [record, levels, where the reward's diamonds start].
class BipLabControl final : public Singleton<BipLabControl, Control> {
public:
    void OnInit() override { Listen(LogicEvent::Logic_UpBioLab, &BipLabControl::UpBioLab); }

private:
    void UpBioLab(const Args& arg);
};

/// The same for the elevator, on "Logic_UpPipe".
class EnergyDeviceControl final : public Singleton<EnergyDeviceControl, Control> {
public:
    void OnInit() override { Listen(LogicEvent::Logic_UpPipe, &EnergyDeviceControl::UpPipe); }

private:
    void UpPipe(const Args& arg);
};

}  // namespace ringside::GameFramework::LogicControl
