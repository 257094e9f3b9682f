/*
 * Leads from the title to the game by a tap or a message, whichever comes first. The handler
 * subscribes before it requests the scene, and the loading flag turns later calls away until the
 * load ends.
 */
#include "ui/framework/legacy/MainPanel.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/scene/SceneManager.h"
#include "ui/framework/UIManager.h"

namespace ringside::GameFramework::UI {

void MainPanel::OnAwake() {
    Listen("GameLogoVideoPlayOver", &MainPanel::OnMainPanelBgClick);
}

void MainPanel::OnMainPanelBgClick() {
    if (std::exchange(m_loading, true)) return;
    auto& scenes = GameFrameEntry::GetModule<SceneManager>();
    scenes.SceneLoadComplete.Add({this, &MainPanel::OnLoadComplete});
    scenes.EnterScene(SceneName::GameScene);
}

void MainPanel::OnLoadComplete(const std::string& /*name*/) {
    m_loading = false;
    GameFrameEntry::GetModule<SceneManager>().SceneLoadComplete.Remove({this, &MainPanel::OnLoadComplete});
    // The old forms go before the new one opens, or it would be cleared too. "GameMain" is sent
    // last, once the form has been requested.
    UIManager::Instance().ClearAllUI();
    UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::backGround, UIGroupType::Window);
    MsgDispatcher::SendMessage("GameMain");
}

}  // namespace ringside::GameFramework::UI
