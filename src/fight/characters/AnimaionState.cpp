/*
 * Passes a character's state number to its animator and fades its figure.
 */
#include "fight/characters/AnimaionState.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Model.h"
#include "engine/tween/Tweens.h"

namespace ringside {

StateBase::StateBase(int currState, AnimaionState& animState) : animInt(currState), animStick(animState) {}

IdleState::IdleState(AnimaionState& animState) : StateBase(0, animState) {
    animState.Write(0);
}

void AnimaionState::Write(int value) const {
    // A state may outlive the animator, and then the write is dropped.
    if (animator) animator->SetInteger(animStr, value);
}

Tween FadeFigure(Node& figure, float from, float to, float seconds) {
    const Handle<Model> model = figure.GetComponentInChildren<Model>(true);
    const Handle<CanvasGroup> bar = figure.GetComponentInChildren<CanvasGroup>();
    const auto show = [model, bar](float alpha) {
        model->SetTint(model->Tint().WithAlpha(alpha));
        if (bar) bar->SetAlpha(alpha);
    };
    // Applied at once, so the figure is not seen at its old opacity before the tween's first step.
    show(from);
    return Tweens::Value(*model, from, to, seconds, Unowned(show));
}

}  // namespace ringside
