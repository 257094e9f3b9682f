#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/render/Drawing.h"

namespace ringside {

/// Shows a sprite in the scene, centred on its node; 100 units of the sprite make one of the world.
class SpriteRenderer final : public Drawable {
public:
    Color color;
    int sortingOrder = 0;
    /// Faces the camera instead of lying in the node's x-y plane.
    bool billboard = false;

    const SpriteRef& GetSprite() const { return m_sprite; }
    void SetSprite(SpriteRef sprite) { m_sprite = std::move(sprite); }

    void Draw(const Camera& camera, Frame& frame) override;

private:
    SpriteRef m_sprite;

    RINGSIDE_FIELDS(SpriteRenderer, (Component), m_sprite, color, sortingOrder, billboard)
};

/// A whole texture on the parallelogram with these sides.
Quad SpriteQuad(Vector3 center, Vector3 width, Vector3 height, Color color, bool additive = false);

}  // namespace ringside
