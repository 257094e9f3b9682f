/*
 * Loops a model's clips by name and remembers the last clip and the speed. The player keeps speeds
 * per clip, so Play sets the speed anew for each one.
 */
#include "club/workers/WorkerAnimator.h"

#include "engine/animation/Animation.h"
#include "framework/log/Log.h"

namespace ringside {

WorkerAnimator* WorkerAnimator::SetUp(const Node& model) {
    WorkerAnimator* animator = model.GetComponentInChildren<WorkerAnimator>();
    if (animator) animator->Init(model.GetComponentInChildren<Animation>());
    return animator;
}

void WorkerAnimator::Init(Animation* animation) {
    m_Animation = animation;
    if (!animation) Util::LogForMat("对象[{0}]的动画组件为空", GetNode().Name());
}

void WorkerAnimator::SetSpeed(float speed) {
    m_speed = speed;
    // Starting the same clip again gives it the new speed at once. The argument is a copy, so Play
    // can move it back into m_clip.
    Play(m_clip);
}

void WorkerAnimator::Play(std::string clip) {
    m_clip = std::move(clip);
    if (!m_Animation) return;
    m_Animation->SetClipSpeed(m_clip, m_speed);
    m_Animation->SetClipLoop(m_clip, true);
    m_Animation->CrossFade(m_clip);
}

}  // namespace ringside
