#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Scenes.h"
#include "framework/module/GameFrameModule.h"

#include <deque>

namespace ringside::GameFramework {

namespace SceneName {
inline constexpr char Startup[] = "Startup";
inline constexpr char MainCity[] = "MainCity";
inline constexpr char GameScene[] = "GameScene";
inline constexpr char BossPk[] = "BossPk";
}  // namespace SceneName

/// A scene that waits for its turn to load.
struct SceneInfo {
    std::string SceneName;
    LoadSceneMode LoadType = LoadSceneMode::Single;
};

/// Loads scenes one at a time, in the order asked for. A name that no scene has is logged and passed over.
class SceneManager final : public GameFrameModule {
public:
    using NameEvent = Event<const std::string&>;
    using ProgressEvent = Event<const std::string&, float>;

    int Priority() const override { return ModulePriority::ScenePriority; }
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override { LoadQueue.clear(); }

    /// Replaces the open scenes.
    void EnterScene(std::string sceneName) { EnterScene(SceneInfo{std::move(sceneName)}); }
    void EnterScene(SceneInfo sceneInfo) { LoadQueue.push_back(std::move(sceneInfo)); }

    NameEvent SceneLoadStart;
    ProgressEvent SceneProgress;
    NameEvent SceneLoadComplete;

    /// Each replaces the last callback of its kind. All three are forgotten once the completion callback has run.
    void AddLoadStartLuaCall(NameEvent::Listener callback);
    void AddLoadProgressLuaCall(ProgressEvent::Listener callback);
    void AddLoadCompleteLuaCall(NameEvent::Listener callback);

private:
    void StartNextLoad();
    void RelayStart(const std::string& sceneName) { m_StartLuaCall(sceneName); }
    void RelayProgress(const std::string& sceneName, float progress) { m_ProgressLuaCall(sceneName, progress); }
    void RelayComplete(const std::string& sceneName);

    std::deque<SceneInfo> LoadQueue;
    std::string m_NowLoadSceneName;
    std::shared_ptr<SceneLoad> m_Async;
    NameEvent::Listener m_StartLuaCall;
    ProgressEvent::Listener m_ProgressLuaCall;
    NameEvent::Listener m_CompleteLuaCall;
};

}  // namespace ringside::GameFramework
