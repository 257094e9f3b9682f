/*
 * Runs a worker's cycle from ready to work to idle and back to ready. Work and idle share one
 * countdown in EnergyProductionStage and differ in the length they supply and in what they do at
 * the end. Each stage calls BeginStage on entry, which sets the time and starts listening for
 * changes of length.
 */
#include "club/workers/EnergyProductionStates.h"

#include <algorithm>

namespace ringside {

void EnergyProductionStateReady::OnEnter(IFsm<EnergyProduction>&) {
    Owner().View().ShowReadyView();
    Hear(LogicEvent::Logic_ClickEnergyProduction, {this, &EnergyProductionStateReady::OnClick});
    Owner().ChangeState(EEnergyProductionState::Ready);
}

void EnergyProductionStateReady::OnUpdate(IFsm<EnergyProduction>&, float, float) {
    // The start queue holds back only this automatic start; OnClick does not look at NeedWaitWork.
    if (Owner().Data.isAutoProduction && !Owner().NeedWaitWork) SwitchTo<EnergyProductionStateWork>();
}

void EnergyProductionStateReady::OnClick(const Args& args) {
    if (args.Find<int>(0) == Owner().Data.Sid) SwitchTo<EnergyProductionStateWork>();
}

void EnergyProductionStage::BeginStage() {
    Owner().Data.stateTimes = StageSumTime = Length();
    // A skill message names a room and a buff message a worker, hence the two ids.
    Hear(LogicEvent::Logic_EnergyProductionSkill,
         {this, [this](const Args& args) { RescaleFor(Owner().Data.roomID, args); }});
    Hear(LogicEvent::Logic_EnergyProductionBuff,
         {this, [this](const Args& args) { RescaleFor(Owner().Data.Sid, args); }});
}

void EnergyProductionStage::OnUpdate(IFsm<EnergyProduction>&, float elapseSeconds, float) {
    float& left = Owner().Data.stateTimes;
    left = std::max(left - elapseSeconds, 0.0f);
    // With 4 of 10 seconds left the bar shows 0.6. At zero it is set to full without dividing,
    // which also covers a stage of no length.
    Owner().View().ShowStateTime(left > 0 ? 1 - left / StageSumTime : 1);
    if (left <= 0) Finish();
}

void EnergyProductionStage::RescaleFor(int id, const Args& args) {
    if (args.Find<int>(0) != id) return;
    float& left = Owner().Data.stateTimes;
    // This needs the old length, so StageSumTime is replaced only afterwards. When a stage with 6
    // of 8 seconds left shrinks to 2 seconds, 1.5 are left.
    left = RescaleTimeLeft(left, StageSumTime, Length());
    StageSumTime = Length();
}

void EnergyProductionStateWork::OnEnter(IFsm<EnergyProduction>&) {
    Owner().ChangeState(EEnergyProductionState::Work);
    Owner().View().ShowWorkView();
    BeginStage();
}

void EnergyProductionStateWork::Finish() {
    Owner().TransportEnergy();
    SwitchTo<EnergyProductionStateIdle>();
}

void EnergyProductionStateIdle::OnEnter(IFsm<EnergyProduction>&) {
    Owner().ChangeState(EEnergyProductionState::Idel);
    Owner().View().ShowIdleView();
    BeginStage();
}

}  // namespace ringside
