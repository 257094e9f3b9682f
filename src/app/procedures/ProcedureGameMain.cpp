#include "app/procedures/ProcedureGameMain.h"

#include "club/RoomManager.h"
#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "economy/offers/OfferControls.h"
#include "energy/lab/BioLab.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/scene/GameLoding.h"
#include "services/analytics/GameRepoter.h"
#include "tutorial/GuideProcess.h"
#include "tutorial/GuideSystem.h"
#include "ui/framework/UIManager.h"

namespace ringside::GameFramework::Procedure {
namespace {

constexpr float kLogicStartSeconds = 2;
constexpr float kWelcomeCheckSeconds = 1.2f;
constexpr int kTestBuff = -1;

void StartUnfinishedWelcome() {
    if (GuideSystem::Instance().GetGuideState(GuideId::kWelcome) != EGuideState::Over) GuideSystem::StartGuideSystem();
}

void InstanceBioLab() {
    Node& lab = *Instantiate(ResPathDefine::WidgetPath::BioLabRes, FindNode("RoomRoot"));
    lab.GetOrAddComponent<BioLab>().RefreshData({GameManager::Instance().GetCurBioLabItemData()});
}

}  // namespace

void ProcedureGameMain::OnEnter(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    GameLoding::Instance().PlayLoding(kLogicStartSeconds, {this, &ProcedureGameMain::StartGameLogic},
                                      {this, &ProcedureGameMain::LoadingOver});
    GuideProcess::Instance().Init();
}

void ProcedureGameMain::OnUpdate(ProcedureOwner&, float, float) {
    if (Input::GetKeyDown(KeyCode::A)) MsgDispatcher::SendMessage(LogicEvent::Logic_AddBuff, {kTestBuff});
}

void ProcedureGameMain::OnDestroy(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnDestroy(procedureOwner);
    StopListening();
}

void ProcedureGameMain::StartGameLogic() {
    GameRepoter::Instance().RepoterLoading_Success();
    RoomManager::Instance().Init();
    UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::loadingPanel, UIGroupType::Top);
    UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::backGround, UIGroupType::Window);
    Listen(LogicEvent::Logic_RefreshMatchItemRender, &ProcedureGameMain::RefreshMatchItemRender);
    InstanceMatchItemRender();
    InstanceBioLab();
    InstanceEnergyDevice();
    GameManager::Instance().InitOffLineMoney();
    MsgDispatcher::SendMessage(LogicEvent::Logic_InitOffLineReward);
    MsgDispatcher::SendMessage(LogicEvent::Logic_InitStarBoxer);
    const int world = GameManager::Instance().GetCurMatchId();
    UIAudioManager::Instance().PlaySingle({AudioDefine::WorldMusic(world)});
    BoxerManager::Instance().EnterWorld(world);
    UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::TipsUI, UIGroupType::Tips);
    Delay(kWelcomeCheckSeconds, StartUnfinishedWelcome);
}

void ProcedureGameMain::InstanceMatchItemRender() {
    Node& matchItems = *Instantiate(ResPathDefine::WidgetPath::MatchItemRender, FindNode("RoomRoot"));
    matchItemRender = matchItems.GetOrAddComponent<MatchItemRender>();
    matchItemRender->RefreshData({GameManager::Instance().GetCurMatchItemData()});
}

void ProcedureGameMain::InstanceEnergyDevice() {
    Node& energyBox = *Instantiate(ResPathDefine::WidgetPath::EnergyDevicePrefab);
    energyBox.SetLocalPosition(EnergyDevice::kHome);
    energyDevice = energyBox.GetOrAddComponent<EnergyDevice>();
    energyDevice->RefreshData({GameManager::Instance().GetCurPipeItemData()});
}

void ProcedureGameMain::RefreshMatchItemRender(const Args& arg) {
    matchItemRender->RefreshData(arg);
    energyDevice->DestroyEmploy();
    // At once, or it would unload into the new world's stock for the rest of the frame.
    DestroyImmediate(energyDevice->GetNode());
    InstanceEnergyDevice();
}

void ProcedureGameMain::LoadingOver() {
    GuideSystem::StartGuideSystem();
    GameManager::Instance().GameStar = true;
    SponsorControl::Instance().StartCountDown();
    SuperCashControl::Instance().StartCountDown();
    SuperBuffControl::Instance().StartCountDown();
}

}  // namespace ringside::GameFramework::Procedure
