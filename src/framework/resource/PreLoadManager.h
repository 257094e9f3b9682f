#pragma once

#include "framework/module/GameFrameModule.h"
#include "framework/resource/PreLoadAgent.h"

namespace ringside::GameFramework {

enum class PreLoadType { None, StartGamePreLoad };

/// Loads a batch of templates ahead of their use. It sends "PreLoadProgress" [type, 0 to 1] after each, found or not,
/// and "PreLoadEnd" [type] after the last.
class PreLoadManager final : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::PreLoadPriority; }
    void Start() override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override { m_TaskPool.Shutdown(); }

    /// Starts a batch in the next tick, unless one is running. Always true.
    bool StartTask(PreLoadType preLoadType, const std::vector<std::string>& resPaths);

private:
    void OnTaskFinished();
    void EndBatch();

    TaskPool<PreLoadTaskBase> m_TaskPool;
    PreLoadType m_NowPreLoadType = PreLoadType::None;
    int m_MaxTaskCount = 0;
    int m_NowTaskCount = 0;
    bool m_IsTasking = false;
};

}  // namespace ringside::GameFramework
