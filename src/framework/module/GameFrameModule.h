#pragma once

#include "engine/core/Object.h"

namespace ringside::GameFramework {

/// Modules with a higher priority are started and updated earlier, and shut down later.
namespace ModulePriority {
inline constexpr int DebuggerPriority = 0;
inline constexpr int ProcedurePriority = 10;
inline constexpr int FsmPriority = 20;
inline constexpr int ObjectPoolPriority = 30;
inline constexpr int UIPriority = 40;
inline constexpr int NetWorkPriority = 50;
inline constexpr int ScenePriority = 60;
inline constexpr int PreLoadPriority = 70;
}  // namespace ModulePriority

/// A service that the framework starts, ticks every frame and shuts down.
class GameFrameModule : public Object {
public:
    virtual int Priority() const { return 0; }
    virtual void Start() = 0;
    /// The frame's game time and real time, in seconds.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void LateUpdate() {}
    virtual void Shutdown() = 0;
};

}  // namespace ringside::GameFramework
