#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/drawing/ImageShape.h"

namespace ringside {

/// Shows a sprite, whole or in part, or without one a plain rectangle.
class Image : public Graphic {
public:
    const SpriteRef& GetSprite() const { return m_sprite; }
    void SetSprite(SpriteRef sprite) { m_sprite = std::move(sprite); }
    float FillAmount() const { return m_fillAmount; }
    /// From 0 to 1; what is not a number counts as 0.
    void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? Clamp01(amount) : 0; }
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter) override;

private:
    SpriteRef m_sprite;
    bool m_preserveAspect = false;
    float m_borderScale = 1;
    Fill m_fill = Fill::None;
    float m_fillAmount = 1;

    RINGSIDE_FIELDS(Image, (Graphic), m_sprite, m_preserveAspect, m_borderScale, m_fill, m_fillAmount)
};

}  // namespace ringside
