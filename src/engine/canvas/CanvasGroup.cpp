#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/drawing/Placement.h"

namespace ringside {

void CanvasGroup::Affect(Placement& placement) const {
    placement.tint.a = m_ignoreParentAlpha ? m_alpha : placement.tint.a * m_alpha;
    // Once a group above lets the pointer through, one below cannot block it again.
    placement.blocksRaycasts &= m_blocksRaycasts;
}

}  // namespace ringside
