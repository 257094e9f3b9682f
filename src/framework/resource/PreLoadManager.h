#pragma once

#include "framework/module/GameFrameModule.h"
#include "framework/resource/PreLoadAgent.h"

#include <deque>
#include <limits>

namespace ringside::GameFramework {

enum class PreLoadType { None, StartGamePreLoad, ClubPreLoad };

/// Loads a batch of templates ahead of their use. It sends "PreLoadProgress" [type, 0 to 1] after each, found or not,
/// and "PreLoadEnd" [type] after the last. A batch is loaded whole in one tick, unless it is given a share of each:
/// then a tick goes on to the next template only while it has spent less than that on the batch, so that a long
/// batch is spread over many ticks. A template that takes longer than the share is still loaded in one.
class PreLoadManager final : public GameFrameModule {
public:
    static constexpr double kWholeBatch = std::numeric_limits<double>::infinity();

    int Priority() const override { return ModulePriority::PreLoadPriority; }
    void Start() override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    /// Starts a batch in the next tick, unless one is running. Always true.
    bool StartTask(PreLoadType preLoadType, const std::vector<std::string>& resPaths,
                   double millisecondsPerTick = kWholeBatch);

private:
    void OnTaskFinished();
    void EndBatch();

    TaskPool<PreLoadTaskBase> m_TaskPool;
    /// Those not yet handed to the pool, which loads at once whatever it is handed.
    std::deque<std::shared_ptr<PreLoadTaskBase>> m_Batch;
    double m_MillisecondsPerTick = kWholeBatch;
    PreLoadType m_NowPreLoadType = PreLoadType::None;
    int m_MaxTaskCount = 0;
    int m_NowTaskCount = 0;
    bool m_IsTasking = false;
};

}  // namespace ringside::GameFramework
