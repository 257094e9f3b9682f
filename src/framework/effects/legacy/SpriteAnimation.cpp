/*
 * Advances an animation by adding up frame time and swapping the renderer's sprite after each
 * interval.
 */
#include "framework/effects/legacy/SpriteAnimation.h"

namespace ringside::GameFramework {

void SpriteAnimation::InitData(Handle<SpriteRenderer> sr, std::vector<SpriteRef> spriteArray, float speed) {
    animRenderer = std::move(sr);
    SpriteArray = std::move(spriteArray);
    animSpeed = speed;
}

void SpriteAnimation::LateUpdate() {
    if (!isPlay || !animRenderer || SpriteArray.empty()) return;
    animTimer += Time::DeltaTime();
    if (animTimer <= animTimeInterval) return;
    // Carries the excess into the next interval: with an interval of 0.1 and a timer of 0.13, 0.03
    // remains.
    animTimer -= animTimeInterval;
    frameIndex = (frameIndex + 1) % SpriteArray.size();
    animRenderer->SetSprite(SpriteArray[frameIndex]);
}

}  // namespace ringside::GameFramework
