#pragma once

#include "club/ClubTest.h"
#include "economy/ModuleOpenConst.h"
#include "energy/elevator/EnergyDevice.h"
#include "energy/lab/BioLab.h"
#include "engine/render/Camera.h"

namespace ringside {

/// The club in play, with its elevator shown.
class EnergyTest : public ClubTest {
protected:
    void SetUp() override {
        ClubTest::SetUp();
        Send(LogicEvent::Logic_SendModuleOpen, {ModuleOpenConst::energyDeviceModule});
        game.Step();
    }

    static GameManager& Economy() { return GameManager::Instance(); }
    static EnergyDevice& Elevator() { return *FindComponent<EnergyDevice>(); }
    static BioLab& Lab() { return *FindComponent<BioLab>(); }
    static BigInteger Stock() { return Economy().GetCurSaveE(); }
    static BigInteger& Tank(int room) { return Record(room).storageData.EnergySumNum; }

    /// The middle of a model's tap box, on the screen.
    static Vector2 PlaceOf(const Node& model) {
        return Camera::Main()->WorldToScreenPoint(model.TransformPoint(model.GetComponent<BoxCollider>()->center));
    }

    void Tap(const Node& model) { game.TapAt(PlaceOf(model)); }

    /// A press that slides away starts a model off without its tap buff.
    void Nudge(const Node& model) { game.Drag(PlaceOf(model), PlaceOf(model) + Vector2{2, 0}, 0.05); }

    /// Gives the elevator these numbers, in whole units.
    static void TuneElevator(int capacity, int speed) {
        const auto pipe = Economy().GetCurPipeItemData();
        pipe->totalEnergyAbsorption = std::to_string(capacity);
        pipe->gainEnergyspeedspeed = std::to_string(speed);
        Send(LogicEvent::Logic_UpEnergyDevice);
    }

    static void TuneLab(int capacity, int speed) {
        const auto lab = Economy().GetCurBioLabItemData();
        lab->totalGainEnergy = std::to_string(capacity);
        lab->gainEnergyspeed = std::to_string(speed);
        Send(LogicEvent::Logic_RefreshBioLab);
    }

    static void Skill(int owner, ESkillType type, int value, bool on) {
        Send(LogicEvent::Logic_EmployeeUseSkill, {Staff().GetEmployeeDatasByOwerId(owner)->SID, type, value, on});
    }
};

}  // namespace ringside
