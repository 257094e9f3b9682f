/*
 * Draws a sprite within the node's rectangle, shrinking the area first when the aspect is to be
 * kept.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/drawing/Painter.h"

#include <algorithm>

namespace ringside {

void Image::SetNativeSize() {
    if (m_sprite) GetRectTransform().SetSize(m_sprite->size);
}

void Image::Paint(Painter& painter) {
    ImageShape shape{.area = Area(), .borderScale = m_borderScale, .fill = m_fill, .fillAmount = m_fillAmount};
    if (m_preserveAspect && m_sprite) {
        const Vector2 room = shape.area.Size() / m_sprite->size;
        // The smaller ratio makes the whole sprite fit: 200 by 100 in a square of 100 becomes 100
        // by 50.
        shape.area = Alignment{}.Place(m_sprite->size * std::min(room.x, room.y), shape.area);
    }
    painter.DrawImage(m_sprite, shape, GetColor(), Grey());
}

}  // namespace ringside
