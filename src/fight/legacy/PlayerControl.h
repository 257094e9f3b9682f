/*
 * Declares a boxer script with two states, where ChangeAttack and ChangeIdle both switch through
 * Change, so a transition has a single entry point. The animator and the tunable numbers are
 * listed as fields, while the state and both timers are left out and start from their
 * initialisers.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Script.h"

namespace ringside {

/// The boxer of the boss fight. Taps quicken his attacks, and a pause slows them again.
class PlayerControl final : public Script, public ClipEventReceiver {
public:
    enum class PlayerState { Idle, Attack };

    void OnClipEvent(std::string_view name, int value) override;

    PlayerState state = PlayerState::Idle;
    // Starts level with timeOffectMax, the upper of the two limits below.
    float curTimeOffect = 5;

private:
    void Update() override;
    void Attack();
    void ChangeAttack() { Change(PlayerState::Attack); }
    void ChangeIdle() { Change(PlayerState::Idle); }
    void Change(PlayerState next);
    void AttackBoss() const;

    Handle<Animator> animator;
    std::string animStr = "player";
    float timeOffectMax = 5;
    float timeOffectMin = 0.2f;
    float onceAdd = 0.2f;
    float timeRestoreOffect = 1.5f;
    float timer = 0;
    float timeRestore = 0;

    RINGSIDE_FIELDS(PlayerControl, (Script), animator, animStr, timeOffectMax, timeOffectMin, onceAdd, curTimeOffect,
                    timeRestoreOffect)
};

}  // namespace ringside
