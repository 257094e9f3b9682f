/*
 * Feeds a batch of templates to a task pool with one agent and reports by message. StartTask only
 * queues; Update hands over one task at a time and runs the pool, whose callback reaches
 * OnTaskFinished. That counts down and closes the batch at zero.
 */
#include "framework/resource/PreLoadManager.h"

#include "framework/bus/MsgDispatcher.h"

#include <chrono>
#include <set>

namespace ringside::GameFramework {
namespace {

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void PreLoadManager::Start() {
    m_TaskPool.AddAgent(Make<PreLoadAgent>());
}

void PreLoadManager::Update(float elapseSeconds, float realElapseSeconds) {
    // A batch with no paths has no task to close it, so it ends here, in the tick after StartTask.
    if (m_IsTasking && m_NowTaskCount == 0) EndBatch();
    // A listener to the end of a batch may start the next, which goes on in the same tick while the share lasts.
    const double start = Milliseconds();
    while (m_IsTasking && !m_Batch.empty()) {
        m_TaskPool.AddTask(m_Batch.front());
        m_Batch.pop_front();
        m_TaskPool.Update(elapseSeconds, realElapseSeconds);
        // Tested after the load, so even a share of 0 loads one template per tick. With a share of
        // 5 and loads of 3 ms, the loop goes on at 3 and stops at 6.
        if (Milliseconds() - start >= m_MillisecondsPerTick) break;
    }
}

void PreLoadManager::Shutdown() {
    m_Batch.clear();
    m_TaskPool.Shutdown();
}

bool PreLoadManager::StartTask(PreLoadType preLoadType, const std::vector<std::string>& resPaths,
                               double millisecondsPerTick) {
    if (m_IsTasking) return true;
    const PreLoadTaskBase::LoadAssetCallback onFinished{this, &PreLoadManager::OnTaskFinished};
    std::set<std::string> batch;
    for (const std::string& path : resPaths) {
        // insert reports whether the path is new, so A, B, A queues two tasks in order of first
        // appearance, and the count below is 2.
        if (batch.insert(path).second) m_Batch.push_back(std::make_shared<PreLoadTaskBase>(path, onFinished));
    }
    m_MillisecondsPerTick = millisecondsPerTick;
    m_NowPreLoadType = preLoadType;
    m_MaxTaskCount = m_NowTaskCount = static_cast<int>(batch.size());
    m_IsTasking = true;
    return true;
}

void PreLoadManager::OnTaskFinished() {
    --m_NowTaskCount;
    // With four templates, the first to finish leaves 3 and sends 0.25; the last sends 1.
    const float progress = static_cast<float>(m_MaxTaskCount - m_NowTaskCount) / static_cast<float>(m_MaxTaskCount);
    MsgDispatcher::SendMessage(GlobalEventType::PreLoadProgress, {m_NowPreLoadType, progress});
    if (m_NowTaskCount == 0) EndBatch();
}

void PreLoadManager::EndBatch() {
    // Idle before the message goes out, so that a listener can start the next batch.
    const PreLoadType finished = std::exchange(m_NowPreLoadType, PreLoadType::None);
    m_MaxTaskCount = 0;
    m_IsTasking = false;
    MsgDispatcher::SendMessage(GlobalEventType::PreLoadEnd, {finished});
}

}  // namespace ringside::GameFramework
