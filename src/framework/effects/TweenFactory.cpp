/*
 * Starts tweens of a node's scale, position, rotation or colour, or along a path. Each function
 * checks its node, sets the start value if it takes one, builds the tween and passes it to Play,
 * which applies the ease and settings, restarts it and attaches the callbacks.
 */
#include "framework/effects/TweenFactory.h"

#include "engine/canvas/Graphic.h"
#include "engine/tween/Tweens.h"

namespace ringside::GameFramework::TweenFactory {
namespace {

void Play(const Tween& tween, Ease ease, Action onStart, Action onComplete, const CustomSet& customSet = {}) {
    tween.SetEase(ease);
    // Runs after SetEase, so the caller's settings have the last word on the ease.
    customSet(tween);
    tween.Restart();
    // An empty callback is skipped, which leaves one set by customSet in place.
    if (onStart) tween.OnStart(std::move(onStart));
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace

void TweenScale(Handle<Node> go, Vector3 form, Vector3 to, float dur, Ease ease, Action OnStart, Action OnComplete) {
    if (!go) return;
    // Set on the node at once, because the tween itself is given only the target and the duration.
    go->SetLocalScale(form);
    Play(Tweens::Scale(*go, to, dur), ease, std::move(OnStart), std::move(OnComplete));
}

void TweenMove(Handle<Node> go, Vector3 to, float dur, Ease ease, bool isLocal, Action OnStart, Action OnComplete,
               CustomSet CustomSetCall) {
    if (!go) return;
    const Tween move = isLocal ? Tweens::LocalMove(*go, to, dur) : Tweens::Move(*go, to, dur);
    Play(move, ease, std::move(OnStart), std::move(OnComplete), CustomSetCall);
}

void TweenRotate(Handle<Node> go, Vector3 form, Vector3 to, float dur, Ease ease, Action OnStart, Action OnComplete,
                 CustomSet CustomSetCall) {
    if (!go) return;
    go->SetLocalEulerAngles(form);
    Play(Tweens::LocalRotate(*go, to, dur), ease, std::move(OnStart), std::move(OnComplete), CustomSetCall);
}

void TweenColor(Handle<Node> go, Color form, Color to, float dur, Ease ease, Action OnStart, Action OnComplete) {
    // No check of go is needed before this, as AddComponent returns null without a node.
    Graphic* graphic = AddComponent<Graphic>(std::move(go));
    if (!graphic) return;
    graphic->SetColor(form);
    Play(Tweens::Tint(*graphic, to, dur), ease, std::move(OnStart), std::move(OnComplete));
}

void TweenPath(Handle<Node> go, std::vector<Vector3> to, float dur, Ease ease, Action OnStart, Action OnComplete,
               CustomSet CustomSetCall) {
    if (!go) return;
    Play(Tweens::Path(*go, std::move(to), dur), ease, std::move(OnStart), std::move(OnComplete), CustomSetCall);
}

}  // namespace ringside::GameFramework::TweenFactory
