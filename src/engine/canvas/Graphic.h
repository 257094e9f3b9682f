#pragma once

#include "engine/canvas/CanvasElement.h"

namespace ringside {

/// Something that is drawn on a canvas and may take the pointer. By itself it draws nothing: a bare tap area.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }
    /// Whether it is drained of all colour.
    bool Grey() const { return m_grey; }
    void SetGrey(bool grey) { m_grey = grey; }

    std::optional<Rect> HitArea() const override {
        if (!m_raycastTarget) return std::nullopt;
        return Rect{Area().min - m_hitPadding, Area().max + m_hitPadding};
    }

private:
    Color m_color;
    bool m_raycastTarget = true;
    bool m_grey = false;
    Vector2 m_hitPadding{};

    RINGSIDE_FIELDS(Graphic, (CanvasElement), m_color, m_raycastTarget, m_grey, m_hitPadding)
};

}  // namespace ringside
