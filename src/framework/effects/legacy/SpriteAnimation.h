#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Script.h"

namespace ringside::GameFramework {

/// Flips through a list of sprites, at most one a frame. The speed is fixed once the script has started.
class SpriteAnimation final : public Script {
public:
    /// `speed` is in sprites a second.
    void InitData(Handle<SpriteRenderer> sr, std::vector<SpriteRef> spriteArray, float speed);
    void ChangeSpeed(float speed) { animSpeed = speed; }
    void Play() { isPlay = true; }
    void Stop() { isPlay = false; }

private:
    void Start() override { animTimeInterval = 1 / animSpeed; }
    void LateUpdate() override;

    float animSpeed = 10;
    float animTimeInterval = 0;
    Handle<SpriteRenderer> animRenderer;
    std::vector<SpriteRef> SpriteArray;
    std::size_t frameIndex = 0;
    float animTimer = 0;
    bool isPlay = false;

    RINGSIDE_FIELDS(SpriteAnimation, (Script), animSpeed, animRenderer, SpriteArray, isPlay)
};

}  // namespace ringside::GameFramework
