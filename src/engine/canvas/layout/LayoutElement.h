#pragma once

#include "engine/scene/Component.h"

namespace ringside {

/// Takes its node out of the parent's layout, or states the size it wants there.
class LayoutElement final : public Component {
public:
    bool IgnoreLayout() const { return m_ignoreLayout; }
    /// Negative along an axis on which it has no wish.
    Vector2 PreferredSize() const { return m_preferredSize; }

private:
    bool m_ignoreLayout = false;
    Vector2 m_preferredSize{-1};

    RINGSIDE_FIELDS(LayoutElement, (Component), m_ignoreLayout, m_preferredSize)
};

}  // namespace ringside
