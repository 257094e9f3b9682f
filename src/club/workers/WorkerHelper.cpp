/*
 * Answers a tap by enlarging the node at once and shrinking it back to normal size, with a sound
 * that is held to a minimum gap.
 */
#include "club/workers/WorkerHelper.h"

#include "energy/taps/ModleEvent.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/UIAudioManager.h"

namespace ringside {
namespace {

constexpr float kJumpScale = 1.3f;
constexpr float kJumpSeconds = 0.1f;
constexpr double kSoundGapSeconds = 2.5;

}  // namespace

void WorkerHelper::Start() {
    if (auto* receiver = GetNode().GetComponent<ModleEvent>()) receiver->OnClick = {this, &WorkerHelper::Click};
}

void WorkerHelper::Click() {
    GetNode().SetLocalScale(Vector3{kJumpScale});
    scaleTweener.Kill();
    scaleTweener = Tweens::Scale(GetNode(), Vector3{1}, kJumpSeconds).SetEase(Ease::Linear);
    // The time is renewed only when a sound plays, so steady tapping does not silence it: with
    // taps at seconds 10, 11, 12 and 13, the first and the last are heard.
    if (Time::Now() - clickTime <= kSoundGapSeconds) return;
    clickTime = Time::Now();
    PlaySound(AudioId);
}

}  // namespace ringside
