/*
 * Ties a worker's numbers to its view and its state machine. A tap travels from the view through
 * ViewEvent to a click message that the ready state hears. When the work ends, TransportEnergy
 * starts the view's effects, and their callback pays the tank. InitEnergyProduction has to run
 * before SetParent, SetAutoProduction or a tap, because it makes the view they use.
 */
#include "club/workers/EnergyProduction.h"

#include "club/ClubIds.h"
#include "club/rooms/EnergyStorage.h"
#include "club/workers/EnergyProductionStates.h"
#include "framework/fsm/FsmManager.h"
#include "framework/module/GameFrameEntry.h"

namespace ringside {
namespace {

// A quarter of the time: 20 seconds of work become 5, and the rest shrinks alike.
constexpr float kBuffTimeFactor = 0.25f;
constexpr float kBuffClipSpeed = 2;

}  // namespace

void EnergyProduction::InitEnergyProduction(EnergyStorage& storage) {
    auto& fsm = GameFrameEntry::GetModule<FsmManager>().CreateFsm<EnergyProduction>(
        fmt::format("FSM+{}", Data.Sid), this, Make<EnergyProductionStateIdle>(), Make<EnergyProductionStateWork>(),
        Make<EnergyProductionStateReady>());
    m_fsm = fsm;
    m_storage = storage;

    m_view = Make<EnergyProductionViewBase>(Data.eEnergyProduction);
    m_view->CreateView();
    m_view->ViewAction = {this, &EnergyProduction::ViewEvent};
    m_view->SetAutoProduction(Data.isAutoProduction);

    // The ready state uses the view on entry, so the view is made first and already knows whether
    // the worker is automatic.
    fsm.Start<EnergyProductionStateReady>();
    Listen(LogicEvent::Logic_ActiveBuff, [this](const Args& args) { OnBuff(true, args); });
    Listen(LogicEvent::Logic_UnActiveBuff, [this](const Args& args) { OnBuff(false, args); });
}

void EnergyProduction::Destroy() {
    StopListening();
    m_view->Destroy();
    m_view.Reset();
    // TransportEnergyOver checks for this, since a transport's routine can end after Destroy.
    m_storage = nullptr;
    GameFrameEntry::GetModule<FsmManager>().DestroyFsm(m_fsm);
}

void EnergyProduction::SetAutoProduction(bool on) {
    Data.isAutoProduction = on;
    m_view->SetAutoProduction(on);
}

void EnergyProduction::ChangeState(EEnergyProductionState state) {
    // Set before the action is called, so that whoever handles it reads the new state here too.
    productionState = state;
    ChangeStateAction(state);
}

void EnergyProduction::TransportEnergy() {
    m_view->ShowTransportView(Data.isInScreen, m_storage->EnergyStoragePos(),
                              {this, &EnergyProduction::TransportEnergyOver}, Data.OnceProductionEnergy);
}

void EnergyProduction::TransportEnergyOver() {
    if (m_storage) m_storage->AfferentEnergy(Data.OnceProductionEnergy);
}

// The buff comes first, so that the work begins at its shortened length.
void EnergyProduction::ViewEvent() const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_AddBuff, {Data.Sid});
    // An automatic worker starts by itself, so a tap on it only brings the buff.
    if (!Data.isAutoProduction) MsgDispatcher::SendMessage(LogicEvent::Logic_ClickEnergyProduction, {Data.Sid});
}

// The buffs of several worlds run side by side, and only its own world's concerns it.
void EnergyProduction::OnBuff(bool isActive, const Args& args) {
    // The first argument is a worker's Sid or a world's id made negative. With 1000 room ids per
    // world, say, room 2003 lies in world 2, and an owner of -2 concerns it. A message without the
    // argument matches neither.
    const auto owner = args.Find<int>(0);
    const int world = Data.roomID / kRoomIdsPerWorld;
    if (m_view && (owner == Data.Sid || owner == -world)) SetBuffed(isActive, *owner);
}

void EnergyProduction::SetBuffed(bool isBuffed, int ownerId) {
    // The factor has to change before the message goes out, because the running stage answers it
    // by reading its length anew.
    Data.TimeOffset = isBuffed ? kBuffTimeFactor : 1;
    if (ownerId < 0) m_view->ShowHighLightEffect(isBuffed);
    MsgDispatcher::SendMessage(LogicEvent::Logic_EnergyProductionBuff, {Data.Sid});
    m_view->SetAnimotionSpeed(isBuffed ? kBuffClipSpeed : 1);
}

}  // namespace ringside
