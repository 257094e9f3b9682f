/*
 * Declares a preload task, the helper that loads its template and the agent that joins the two.
 * The agent gives the task's path to the helper and turns the resulting event into a status and a
 * call on the task. The task then passes its path and the asset, or null, to the callback it was
 * built with.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"
#include "framework/resource/TaskPool.h"

namespace ringside::GameFramework {

enum class NormalTaskStatuscs { Todo, Doing, Done, Error };

/// The loading of one template.
class PreLoadTaskBase : public ITask {
public:
    /// The asset is null when the load failed.
    using LoadAssetCallback = Delegate<void(const std::string& path, Handle<Node> asset)>;

    PreLoadTaskBase(std::string assetPath, LoadAssetCallback loadAssetCallbacks);

    int SerialId() const override { return m_SerialId; }
    // Error counts as done too: this tells that the task has ended, not that it succeeded.
    bool Done() const override { return m_Status == NormalTaskStatuscs::Done || m_Status == NormalTaskStatuscs::Error; }
    NormalTaskStatuscs Status() const { return m_Status; }
    void SetStatus(NormalTaskStatuscs status) { m_Status = status; }
    const std::string& AssetPath() const { return m_AssetPath; }

    // PreLoadManager counts its batch down through this callback, so an override has to call it as
    // well, or the batch would not end.
    virtual void OnLoadSuccess(Handle<Node> asset) { m_LoadAssetCallbacks(m_AssetPath, std::move(asset)); }
    virtual void OnLoadFailure() { m_LoadAssetCallbacks(m_AssetPath, nullptr); }

private:
    int m_SerialId;
    NormalTaskStatuscs m_Status = NormalTaskStatuscs::Todo;
    std::string m_AssetPath;
    LoadAssetCallback m_LoadAssetCallbacks;
};

/// Loads a template at once and tells how it went.
struct PreLoadAgentHelper {
    void LoadAsset(const std::string& assetPath) const;

    Event<Handle<Node>> PreLoadAgentHelperSuccess;
    Event<Handle<Node>> PreLoadAgentHelperFailure;
};

/// Carries out preload tasks through its helper.
class PreLoadAgent final : public ITaskAgent<PreLoadTaskBase> {
public:
    std::shared_ptr<PreLoadTaskBase> Task() const override { return m_Task; }
    void Initialize() override;
    // Nothing to do per tick, since the load is carried out within Start.
    void Update(float, float) override {}
    void Shutdown() override;
    void Start(std::shared_ptr<PreLoadTaskBase> task) override;
    void Reset() override { m_Task = nullptr; }

private:
    void OnSuccess(Handle<Node> asset);
    void OnFailure();

    std::shared_ptr<PreLoadTaskBase> m_Task;
    PreLoadAgentHelper m_Helper;
};

}  // namespace ringside::GameFramework
