#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <optional>
#include <vector>

namespace ringside {

class Node;

/// The buttons down the left edge of the main screen. The elevator rides along the same strip, and its gauge keeps
/// clear of them.
struct SideColumn {
    std::vector<Handle<Node>> parts;

    /// The box on the screen around the parts that show; none while none does.
    std::optional<Rect> ScreenBand() const;
};

}  // namespace ringside
