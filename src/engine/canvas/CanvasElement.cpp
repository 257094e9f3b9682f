/*
 * Looks up the node's RectTransform when first needed, adding one if missing, and keeps a handle.
 */
#include "engine/canvas/CanvasElement.h"

namespace ringside {

RectTransform& CanvasElement::GetRectTransform() const {
    if (!m_rect) m_rect = GetNode().GetOrAddComponent<RectTransform>();
    return *m_rect;
}

void CanvasElement::Awake() {
    GetRectTransform();
}

}  // namespace ringside
