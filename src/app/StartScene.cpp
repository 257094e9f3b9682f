/*
 * Main creates the GameComponent, then a routine gives the procedures their state machines and
 * enters ProcedurePreLoad. The logo's timer runs apart from this and reports by message.
 */
#include "app/StartScene.h"

#include "app/procedures/ProcedurePreLoad.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/log/Log.h"
#include "framework/module/GameComponent.h"

namespace ringside {

void Main::Start() {
    GameComponent::Instance();
    StartRoutine(StartProcedure());
}

Routine Main::StartProcedure() {
    const Handle<ProcedureManager> procedures = Utility::GetSystemModule<ProcedureManager>();
    procedures->Initialize(Utility::GetSystemModule<FsmManager>());
    // The first phase is entered after this frame has ended, not inside Start.
    co_await EndOfFrame{};
    procedures->StartProcedure<ProcedurePreLoad>();
}

void VideoPlayerCtr::Start() {
    Delay(m_length, {this, &VideoPlayerCtr::OnVideoOver});
}

void VideoPlayerCtr::OnVideoOver() {
    Util::Log("GameLogoVideoPlayOver");
    MsgDispatcher::SendMessage(GlobalEventType::GameLogoVideoPlayOver);
}

}  // namespace ringside
