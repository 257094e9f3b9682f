/*
 * Runs a queue of scene loads, one at a time, from Update. m_Async marks the load under way: while
 * it is set no other request starts, and each frame reports either progress or completion. The
 * single callbacks of the three Add methods hang on the same public events through relays.
 */
#include "framework/scene/SceneManager.h"

#include "framework/log/Log.h"

namespace ringside::GameFramework {
namespace {

/// However often a callback is replaced, its relay listens once.
template <class Notice, class Listener>
void SetRelayed(Listener& stored, Listener callback, Notice& notice, const Listener& relay) {
    // An empty callback leaves the earlier one in place, so a relay on the event always has
    // something to call.
    if (!callback) return;
    stored = std::move(callback);
    notice.Remove(relay);
    notice.Add(relay);
}

}  // namespace

void SceneManager::Update(float, float) {
    if (!m_Async && !LoadQueue.empty()) StartNextLoad();
    if (!m_Async) return;

    // A load whose activation is held back keeps reporting progress and blocks the queue, even
    // once it is done.
    if (m_Async->allowSceneActivation && m_Async->isDone) {
        // Forgotten first, so that a listener that fails is not told again in every frame.
        m_Async = nullptr;
        // The name is moved out before listeners run. A scene they request here waits in LoadQueue
        // until the next update.
        SceneLoadComplete(std::exchange(m_NowLoadSceneName, {}));
    } else {
        SceneProgress(m_NowLoadSceneName, m_Async->progress);
    }
}

void SceneManager::StartNextLoad() {
    const SceneInfo request = std::move(LoadQueue.front());
    LoadQueue.pop_front();
    m_Async = LoadSceneAsync(request.SceneName, request.LoadType);
    if (!m_Async) {
        Util::LogError("There is no scene", request.SceneName);
        // m_Async stays null, so the next update goes on to the following request.
        return;
    }
    m_NowLoadSceneName = request.SceneName;
    SceneLoadStart(m_NowLoadSceneName);
}

void SceneManager::AddLoadStartLuaCall(NameEvent::Listener callback) {
    SetRelayed(m_StartLuaCall, std::move(callback), SceneLoadStart, {this, &SceneManager::RelayStart});
}

void SceneManager::AddLoadProgressLuaCall(ProgressEvent::Listener callback) {
    SetRelayed(m_ProgressLuaCall, std::move(callback), SceneProgress, {this, &SceneManager::RelayProgress});
}

void SceneManager::AddLoadCompleteLuaCall(NameEvent::Listener callback) {
    SetRelayed(m_CompleteLuaCall, std::move(callback), SceneLoadComplete, {this, &SceneManager::RelayComplete});
}

void SceneManager::RelayComplete(const std::string& sceneName) {
    // Runs before the clean-up, which would empty the callback being called. If no completion
    // callback was set, this relay is not listening, and the start and progress callbacks stay for
    // later scenes.
    m_CompleteLuaCall(sceneName);
    SceneLoadStart.Remove({this, &SceneManager::RelayStart});
    SceneProgress.Remove({this, &SceneManager::RelayProgress});
    SceneLoadComplete.Remove({this, &SceneManager::RelayComplete});
    m_StartLuaCall = nullptr;
    m_ProgressLuaCall = nullptr;
    m_CompleteLuaCall = nullptr;
}

}  // namespace ringside::GameFramework
