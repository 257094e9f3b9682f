#pragma once

#include "club/ListeningState.h"
#include "club/workers/EnergyProduction.h"

namespace ringside {

/// Waits for a tap, or with an employee for the room's start queue.
class EnergyProductionStateReady final : public ListeningState<EnergyProduction> {
public:
    void OnEnter(IFsm<EnergyProduction>& fsm) override;
    void OnUpdate(IFsm<EnergyProduction>& fsm, float elapseSeconds, float realElapseSeconds) override;

private:
    void OnClick(const Args& args);
};

/// Counts a stage down. When a buff or a skill changes its length, the same fraction of it is left.
class EnergyProductionStage : public ListeningState<EnergyProduction> {
public:
    void OnUpdate(IFsm<EnergyProduction>& fsm, float elapseSeconds, float realElapseSeconds) final;

protected:
    void BeginStage();

private:
    virtual float Length() const = 0;
    virtual void Finish() = 0;

    void RescaleFor(int id, const Args& args);

    float StageSumTime = 0;
};

/// Makes one cycle's energy.
class EnergyProductionStateWork final : public EnergyProductionStage {
public:
    void OnEnter(IFsm<EnergyProduction>& fsm) override;

private:
    float Length() const override { return Owner().Data.OnceProductionEnergyTime(); }
    void Finish() override;
};

/// Rests after the work.
class EnergyProductionStateIdle final : public EnergyProductionStage {
public:
    void OnEnter(IFsm<EnergyProduction>& fsm) override;

private:
    float Length() const override { return Owner().Data.IdleTime(); }
    void Finish() override { SwitchTo<EnergyProductionStateReady>(); }
};

}  // namespace ringside
