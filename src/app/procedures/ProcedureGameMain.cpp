#include "app/procedures/ProcedureGameMain.h"

#include "club/RoomManager.h"
#include "club/staff/Employee.h"
#include "data/files/FileManager.h"
#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "economy/offers/OfferControls.h"
#include "energy/lab/BioLab.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "fight/FloorItem.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/log/Log.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/resource/PreLoadManager.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/scene/GameLoding.h"
#include "framework/scene/SceneManager.h"
#include "services/analytics/GameRepoter.h"
#include "tutorial/GuideProcess.h"
#include "tutorial/GuideSystem.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <iterator>

namespace ringside::GameFramework::Procedure {
namespace {

constexpr float kLogicStartSeconds = 2;
constexpr float kWelcomeCheckSeconds = 1.2f;
constexpr int kTestBuff = -1;
constexpr char kSavesNotWritten[] = "SAVES_NOT_WRITTEN";
constexpr double kSecondsBetweenSaveToasts = 5 * 60;
/// What a step spends on building the club's templates ahead while the loading covers the screen.
constexpr double kPreloadMillisecondsPerStep = 3;

SceneManager& Scenes() {
    return GameFrameEntry::GetModule<SceneManager>();
}

void StartUnfinishedWelcome() {
    if (GuideSystem::Instance().GetGuideState(GuideId::kWelcome) != EGuideState::Over) GuideSystem::StartGuideSystem();
}

void InstanceBioLab() {
    Node& lab = *Instantiate(ResPathDefine::WidgetPath::BioLabRes, FindNode("RoomRoot"));
    lab.GetOrAddComponent<BioLab>().RefreshData({GameManager::Instance().GetCurBioLabItemData()});
}

/// Those that StartGameLogic clones for the club as it was saved, and the energy device's employee as it starts.
std::vector<std::string> ClubTemplates() {
    namespace Path = ResPathDefine;
    const GameManager& economy = GameManager::Instance();
    const int world = economy.GetCurMatchId();
    std::vector<std::string> paths = RoomManager::TemplatesToShow(world);
    const auto add = [&paths](std::vector<std::string> more) { std::ranges::move(more, std::back_inserter(paths)); };
    add({Path::UIPath::loadingPanel, Path::UIPath::backGround, Path::WidgetPath::MatchItemRender});
    if (const auto match = economy.GetCurMatchItemData()) add({FloorItem::TemplateOf(match->mathRes)});
    add({Path::WidgetPath::BioLabRes});
    if (const auto lab = economy.GetCurBioLabItemData()) add(Employee::Templates(lab->gainEmployee));
    add({Path::WidgetPath::EnergyDevicePrefab});
    if (const auto pipe = economy.GetPipeItemDataById(world)) add(Employee::Templates(pipe->gainEmployee));
    add({Path::UIPath::TipsUI});
    return paths;
}

}  // namespace

void ProcedureGameMain::OnEnter(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    GameLoding::Instance().PlayLoding(kLogicStartSeconds, {this, &ProcedureGameMain::StartGameLogic},
                                      {this, &ProcedureGameMain::LoadingOver});
    GuideProcess::Instance().Init();
    // A template is built the first time that it is cloned, and the club's would all be built in the step that builds
    // it; here they are built a few a step beforehand. Whatever is left by then is built by the club as before.
    GameFrameEntry::GetModule<PreLoadManager>().StartTask(PreLoadType::ClubPreLoad, ClubTemplates(),
                                                          kPreloadMillisecondsPerStep);
}

void ProcedureGameMain::OnUpdate(ProcedureOwner&, float elapseSeconds, float) {
    if (Input::GetKeyDown(KeyCode::A)) MsgDispatcher::SendMessage(LogicEvent::Logic_AddBuff, {kTestBuff});
    m_playSeconds += elapseSeconds;
    TellFailedSaves();
}

// The saves go on being tried; the player hears of it once, where the toast can be seen. A disk on the edge of full
// may let every file through and then fail again; such a failure waits for the next gap, or is not told if it ends
// before.
void ProcedureGameMain::TellFailedSaves() {
    Tools::FileManager& files = Tools::FileManager::Instance();
    if (!files.HasFailureToTell() || !GameManager::Instance().GameStar) return;
    if (m_savesToldAt && m_playSeconds - *m_savesToldAt < kSecondsBetweenSaveToasts) return;
    if (!UIManager::Instance().HasUIForm(ResPathDefine::UIPath::TipsUI)) return;
    files.FailureTold();
    m_savesToldAt = m_playSeconds;
    Util::Log("Told the player that progress is not being saved");
    MsgDispatcher::SendMessage(LogicEvent::Logic_ShowTipsUI, {kSavesNotWritten});
}

void ProcedureGameMain::OnDestroy(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnDestroy(procedureOwner);
    StopListening();
    Scenes().SceneLoadStart.Remove({this, &ProcedureGameMain::LeaveClub});
    Scenes().SceneLoadComplete.Remove({this, &ProcedureGameMain::ReturnToClub});
}

void ProcedureGameMain::StartGameLogic() {
    GameRepoter::Instance().RepoterLoading_Success();
    RoomManager::Instance().Init();
    UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::loadingPanel, UIGroupType::Top);
    UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::backGround, UIGroupType::Window);
    Listen(LogicEvent::Logic_RefreshMatchItemRender, &ProcedureGameMain::RefreshMatchItemRender);
    m_clubShown = true;
    Scenes().SceneLoadStart.Add({this, &ProcedureGameMain::LeaveClub});
    Scenes().SceneLoadComplete.Add({this, &ProcedureGameMain::ReturnToClub});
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

void ProcedureGameMain::LeaveClub(const std::string& /*sceneName*/) {
    m_rebuild.Stop();
    if (!std::exchange(m_clubShown, false)) return;
    MsgDispatcher::SendMessage(LogicEvent::Logic_ClearMatchAgent);
    if (energyDevice) energyDevice->DestroyEmploy();
    RoomManager::Instance().LeaveScene();
}

void ProcedureGameMain::ReturnToClub(const std::string& sceneName) {
    if (sceneName != SceneName::GameScene || m_clubShown) return;
    // The scene that is left may close every form and open the main screen when it hears of the load, after this.
    m_rebuild = Delay(0, {this, &ProcedureGameMain::RebuildClub});
}

void ProcedureGameMain::RebuildClub() {
    m_clubShown = true;
    RoomManager::Instance().ReturnToScene();
    UIManager& forms = UIManager::Instance();
    if (!forms.HasUIForm(ResPathDefine::UIPath::backGround)) {
        forms.OpenUIForm(ResPathDefine::UIPath::backGround, UIGroupType::Window);
    }
    InstanceMatchItemRender();
    InstanceBioLab();
    InstanceEnergyDevice();
    // The new main screen is told whose club it is.
    BoxerManager::Instance().EnterWorld(GameManager::Instance().GetCurMatchId());
    UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::TipsUI, UIGroupType::Tips);
}

void ProcedureGameMain::LoadingOver() {
    GuideSystem::StartGuideSystem();
    GameManager::Instance().GameStar = true;
    SponsorControl::Instance().StartCountDown();
    SuperCashControl::Instance().StartCountDown();
    SuperBuffControl::Instance().StartCountDown();
}

}  // namespace ringside::GameFramework::Procedure
