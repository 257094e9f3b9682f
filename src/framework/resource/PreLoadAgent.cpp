/*
 * Carries a preload task from start to callback. Start stores the task and has the helper load it;
 * the helper raises its success or failure event, and the agent's handler sets the final status
 * and calls the task. Initialize must come before Start, since it connects those events.
 */
#include "framework/resource/PreLoadAgent.h"

#include "engine/core/Runtime.h"
#include "framework/resource/ResourceManager.h"

namespace ringside::GameFramework {
namespace {

struct TaskSerials {
    int s_Serial = 0;
};

}  // namespace

PreLoadTaskBase::PreLoadTaskBase(std::string assetPath, LoadAssetCallback loadAssetCallbacks)
    : m_SerialId(Shared<TaskSerials>().s_Serial++),
      m_AssetPath(std::move(assetPath)),
      m_LoadAssetCallbacks(std::move(loadAssetCallbacks)) {}

void PreLoadAgentHelper::LoadAsset(const std::string& assetPath) const {
    // A faulty template is reported and counts as missing, so that its batch still ends.
    Node* asset = nullptr;
    Guarded([&] { asset = ResourceManager::Instance().LoadAssetDataPath<Node>(assetPath); });
    (asset ? PreLoadAgentHelperSuccess : PreLoadAgentHelperFailure)(asset);
}

void PreLoadAgent::Initialize() {
    m_Helper.PreLoadAgentHelperSuccess.Add({this, &PreLoadAgent::OnSuccess});
    m_Helper.PreLoadAgentHelperFailure.Add({this, &PreLoadAgent::OnFailure});
}

void PreLoadAgent::Shutdown() {
    Reset();
    // A fresh helper has no subscriptions, so Initialize is needed again before another Start.
    m_Helper = {};
}

void PreLoadAgent::Start(std::shared_ptr<PreLoadTaskBase> task) {
    if (!task) ThrowMisuse("Task is invalid.");
    // Stored before the load, because the handlers ignore events while m_Task is null.
    m_Task = task;
    task->SetStatus(NormalTaskStatuscs::Doing);
    m_Helper.LoadAsset(task->AssetPath());
}

void PreLoadAgent::OnSuccess(Handle<Node> asset) {
    if (!m_Task) return;
    // Set before the callback, so that Done() is already true inside it.
    m_Task->SetStatus(NormalTaskStatuscs::Done);
    m_Task->OnLoadSuccess(std::move(asset));
}

void PreLoadAgent::OnFailure() {
    if (!m_Task) return;
    m_Task->SetStatus(NormalTaskStatuscs::Error);
    m_Task->OnLoadFailure();
}

}  // namespace ringside::GameFramework
