/*
 * Joins the visible screen rectangles of the parts into one bounding box, skipping parts that are
 * gone or not shown.
 */
#include "ui/main/common/SideColumn.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace ringside {

std::optional<Rect> SideColumn::ScreenBand() const {
    std::optional<Rect> band;
    for (const Handle<Node>& part : parts) {
        const std::optional<Rect> shown = part ? VisibleScreenRect(*part) : std::nullopt;
        if (!shown) continue;
        if (!band) {
            band = shown;
            continue;
        }
        // Parts spanning 0 to 10 and 15 to 20 give 0 to 20, so the gap counts as covered.
        band->min = {std::min(band->min.x, shown->min.x), std::min(band->min.y, shown->min.y)};
        band->max = {std::max(band->max.x, shown->max.x), std::max(band->max.y, shown->max.y)};
    }
    return band;
}

}  // namespace ringside
