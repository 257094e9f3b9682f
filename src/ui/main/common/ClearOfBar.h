#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace ringside {

/// Keeps a widget that follows the tower from lying under the buttons of the main screen's bar at the foot of the
/// screen. The tower scrolls beneath the bar. While the part of the widget that takes taps would reach under one of
/// its buttons, the widget fades away and lets taps through, until the player scrolls it clear. So what shows of it
/// never sends a tap meant for it to the bar.
class ClearOfBar {
public:
    /// Once a step, as the widget follows the tower. `widget` has the canvas group that fades; `watched` is the part
    /// that must stay clear of the bar. Nothing changes without either.
    void Keep(Node* widget, const Node* watched);

private:
    bool IsUnderBar(const Node& watched);

    Handle<Node> m_bar;
    std::int64_t m_nextSearch = 0;
};

}  // namespace ringside
