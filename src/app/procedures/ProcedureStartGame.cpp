/*
 * Carries the game from the logo to the main phase through a chain of callbacks. OnEnter counts
 * the visit and waits for the logo's end, OnLogoOver starts the scene load, and OnSceneLoaded
 * changes the state. Each step arms the next one.
 */
#include "app/procedures/ProcedureStartGame.h"

#include "app/procedures/ProcedureGameMain.h"
#include "framework/log/Log.h"
#include "framework/module/GameComponent.h"
#include "framework/scene/SceneManager.h"
#include "framework/time/TimeManager.h"
#include "services/analytics/GameRepoter.h"

namespace ringside::GameFramework::Procedure {
namespace {

SceneManager& Scenes() {
    return *Utility::GetSystemModule<SceneManager>();
}

void CountLogin() {
    using namespace GameRepoterDefine;
    GameRepoter& reporter = GameRepoter::Instance();
    // Zero means not yet recorded, so the first visit's time is written once and later visits keep
    // it. The login count below grows each time, for example from 0 to 1.
    if (reporter.GetRepoterData(FisetEnterGameTime) == 0) {
        reporter.SetRepoterData(FisetEnterGameTime, TimeManager::GetNowTimeInt());
    }
    reporter.SetRepoterData(Login_Time, reporter.GetRepoterData(Login_Time) + 1);
    reporter.RepoterLogin_Time();
}

}  // namespace

void ProcedureStartGame::OnEnter(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    Util::Log("StartTime-->", TimeManager::GetSystemTime());
    CountLogin();
    Listen(GlobalEventType::GameLogoVideoPlayOver, &ProcedureStartGame::OnLogoOver);
}

void ProcedureStartGame::OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    StopListening();
}

void ProcedureStartGame::OnLogoOver() {
    // Added before the load starts, so a load that completes at once is still heard.
    Scenes().SceneLoadComplete.Add({this, &ProcedureStartGame::OnSceneLoaded});
    Scenes().EnterScene(SceneName::GameScene);
}

void ProcedureStartGame::OnSceneLoaded() {
    // Without this removal, a later scene load would call this phase again and switch the state a
    // second time.
    Scenes().SceneLoadComplete.Remove({this, &ProcedureStartGame::OnSceneLoaded});
    ChangeState<ProcedureGameMain>(*m_ProcedureOwner);
}

}  // namespace ringside::GameFramework::Procedure
