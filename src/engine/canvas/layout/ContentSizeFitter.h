#pragma once

#include "engine/canvas/layout/Layout.h"

namespace ringside {

/// Keeps its node at the size that the node's layout group or text would like.
class ContentSizeFitter final : public LayoutController {
public:
    bool Horizontal() const { return m_horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetAxes(bool horizontal, bool vertical);

private:
    void Arrange() override;

    bool m_horizontal = false;
    bool m_vertical = false;

    RINGSIDE_FIELDS(ContentSizeFitter, (LayoutController), m_horizontal, m_vertical)
};

}  // namespace ringside
