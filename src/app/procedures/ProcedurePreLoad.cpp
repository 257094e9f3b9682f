/*
 * Runs the whole start-up in one pass of OnEnter and then hands over to ProcedureStartGame. The
 * second route, OnPreLoadStart, waits for a bus message instead. Both routes meet in Finish, which
 * makes the state change.
 */
#include "app/procedures/ProcedurePreLoad.h"

#include "app/LogicManager.h"
#include "app/SoundSetup.h"
#include "app/procedures/ProcedureStartGame.h"
#include "data/localization/Localization.h"
#include "data/save/UserDataPrefs.h"
#include "data/tables/StaticData.h"
#include "economy/GameManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/module/GameComponent.h"
#include "framework/resource/PreLoadManager.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/resource/ResourceManager.h"
#include "services/ads/AdsManager.h"
#include "services/device/DeviceBridge.h"
#include "ui/framework/UIManager.h"

namespace ringside::GameFramework::Procedure {

void ProcedurePreLoad::OnEnter(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // Keep this order when adding a service: tables come before the saved game, and both before
    // the managers, so a later step may count on what an earlier one loaded.
    ResourceManager::Instance().InitManifest();
    StaticData::OnInit();
    SetUpSounds();
    UserDataPrefs::OnInit();
    Localization::SwitchLanguage("en");
    GameManager::Instance().OnInit();
    LogicManager::OnInit();
    UIAudioManager::Instance().OnInitAndroidAudios();
    AdsManager::Instance().Init();
    CrashReportManager::InitCrashReportSDK();
    NotifyManager::removeAllBadgeNumber();
    // This leaves the phase, so further start-up work belongs above it.
    Finish();
}

void ProcedurePreLoad::OnPreLoadStart() {
    using namespace ResPathDefine;
    // Subscribing before StartTask means the end is heard even if the task completes within that
    // call.
    Listen(GlobalEventType::PreLoadEnd, &ProcedurePreLoad::OnPreLoadEnd);
    Utility::GetSystemModule<PreLoadManager>()->StartTask(PreLoadType::StartGamePreLoad,
                                                          {UIPath::loginView, UIPath::testView, WidgetPath::testItem});
}

void ProcedurePreLoad::OnPreLoadEnd(const Args& args) {
    StopListening(GlobalEventType::PreLoadEnd);
    // The first argument tells which preload ended.
    if (args.Get<PreLoadType>(0) == PreLoadType::StartGamePreLoad) Finish();
}

void ProcedurePreLoad::Finish() {
    UIManager::Instance().BackUIForm();
    ChangeState<ProcedureStartGame>(*m_ProcedureOwner);
}

}  // namespace ringside::GameFramework::Procedure
