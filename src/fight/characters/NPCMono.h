#pragma once

#include "engine/animation/Animator.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

/// A figure at the ring-side, who cheers now and then while a bout is on.
class NPCMono final : public Script, public Listener {
private:
    void Start() override;
    void Update() override;
    void NpcCanWork(const Args& arg);
    void RandomIdelTime();
    Routine Work();

    /// The seconds between two cheers, up to but not including the second number.
    int IdelMinTimes = 1;
    int IdelMaxTimes = 1;

    Handle<Animator> m_animator;
    bool IsCanWork = false;
    double IdelTimer = 0;
    float IdelTimes = 1;

    RINGSIDE_FIELDS(NPCMono, (Script), IdelMinTimes, IdelMaxTimes)
};

}  // namespace ringside
