#pragma once

#include "energy/effects/ModleStreamerEffect.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace ringside {

/// Tries out a model's sweep of light: S turns it on, A turns it off.
class Test final : public Script {
    void Start() override { effect = GetNode().GetComponentInChildren<ModleStreamerEffect>(); }

    void Update() override {
        if (!effect) return;
        if (Input::GetKeyDown(KeyCode::S)) effect->ShowEffect(true);
        if (Input::GetKeyDown(KeyCode::A)) effect->ShowEffect(false);
    }

    Handle<ModleStreamerEffect> effect;
};

}  // namespace ringside
