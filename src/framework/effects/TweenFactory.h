#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

// Each starts a tween with its ease and callbacks in one call, and does nothing when the node is missing.
// `form` is the value to start from, and `CustomSetCall` may add settings before the tween plays.
namespace ringside::GameFramework::TweenFactory {

using CustomSet = Delegate<void(Tween)>;

void TweenScale(Handle<Node> go, Vector3 form, Vector3 to, float dur, Ease ease, Action OnStart = {},
                Action OnComplete = {});
void TweenMove(Handle<Node> go, Vector3 to, float dur, Ease ease, bool isLocal, Action OnStart = {},
               Action OnComplete = {}, CustomSet CustomSetCall = {});
void TweenRotate(Handle<Node> go, Vector3 form, Vector3 to, float dur, Ease ease, Action OnStart = {},
                 Action OnComplete = {}, CustomSet CustomSetCall = {});
/// Tints the node's graphic, adding one when it has none.
void TweenColor(Handle<Node> go, Color form, Color to, float dur, Ease ease, Action OnStart = {},
                Action OnComplete = {});
void TweenPath(Handle<Node> go, std::vector<Vector3> to, float dur, Ease ease, Action OnStart = {},
               Action OnComplete = {}, CustomSet CustomSetCall = {});

/// The node's T, added when it has none; null without a node.
template <class T>
T* AddComponent(Handle<Node> go) {
    return go ? &go->GetOrAddComponent<T>() : nullptr;
}

}  // namespace ringside::GameFramework::TweenFactory
