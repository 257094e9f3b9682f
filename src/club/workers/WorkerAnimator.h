#pragma once

#include "engine/scene/Node.h"

namespace ringside {

class Animation;

/// Loops one of the clips "Ready", "Idle" and "Work" of a worker or an employee, at a speed that outlasts the clip.
class WorkerAnimator final : public Component {
public:
    /// Without a player the rest does nothing.
    void Init(Animation* animation);

    void PlayReady() { Play("Ready"); }
    void PlayIdle() { Play("Idle"); }
    void PlayWork() { Play("Work"); }
    void SetSpeed(float speed);

    /// The animator of a model, given the model's clip player; null if it has none.
    static WorkerAnimator* SetUp(const Node& model);

private:
    void Play(std::string clip);

    Handle<Animation> m_Animation;
    float m_speed = 1;
    std::string m_clip = "Ready";
};

}  // namespace ringside
