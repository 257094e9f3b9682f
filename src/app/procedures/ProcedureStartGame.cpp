#include "app/procedures/ProcedureStartGame.h"

#include "app/procedures/ProcedureGameMain.h"
#include "framework/log/Log.h"
#include "framework/module/GameComponent.h"
#include "framework/scene/SceneManager.h"
#include "framework/time/TimeManager.h"

namespace ringside::GameFramework::Procedure {
namespace {

SceneManager& Scenes() {
    return *Utility::GetSystemModule<SceneManager>();
}

}  // namespace

void ProcedureStartGame::OnEnter(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    Util::Log("StartTime-->", TimeManager::GetSystemTime());
    Listen(GlobalEventType::GameLogoVideoPlayOver, &ProcedureStartGame::OnLogoOver);
}

void ProcedureStartGame::OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    StopListening();
}

void ProcedureStartGame::OnLogoOver() {
    Scenes().SceneLoadComplete.Add({this, &ProcedureStartGame::OnSceneLoaded});
    Scenes().EnterScene(SceneName::GameScene);
}

void ProcedureStartGame::OnSceneLoaded() {
    Scenes().SceneLoadComplete.Remove({this, &ProcedureStartGame::OnSceneLoaded});
    ChangeState<ProcedureGameMain>(*m_ProcedureOwner);
}

}  // namespace ringside::GameFramework::Procedure
