/*
 * Cuts an image into four-cornered pieces, each corner pairing a place with the share of the
 * sprite shown there. Sweeping fills give a fan around the centre and ignore the borders.
 * Otherwise Slice splits each axis into border, middle and border, and Pieces crosses the two
 * results into at most nine pieces, skipping empty bands.
 */
#include "engine/canvas/drawing/ImageShape.h"

#include <algorithm>
#include <cmath>

namespace ringside {
namespace {

/// A stretch along one axis, and the share of the sprite that it shows.
struct Band {
    float from = 0, to = 0;
    float shareFrom = 0, shareTo = 1;

    float ShareAt(float position) const { return Lerp(shareFrom, shareTo, (position - from) / (to - from)); }

    Band Cropped(float low, float high) const {
        low = std::max(low, from);
        high = std::min(high, to);
        // A band without length returns empty here before ShareAt can divide by zero.
        return high > low ? Band{low, high, ShareAt(low), ShareAt(high)} : Band{};
    }
};

std::array<Band, 3> Slice(const ImageShape& shape, int axis) {
    float from = shape.area.min[axis];
    float to = shape.area.max[axis];
    const float low = shape.border.leftBottom[axis];
    const float high = shape.border.rightTop[axis];
    // Borders of 20 and 20 on a stretch of 30 bring a borderScale of 1 down to 0.75, leaving 15
    // for each and nothing between.
    const float ends = low + high;
    // Borders that do not fit shrink together.
    const float scale = ends > 0 ? std::min(shape.borderScale, (to - from) / ends) : 0;

    const bool fromLow = shape.fill == (axis == 0 ? Fill::Left : Fill::Bottom);
    const bool fromHigh = shape.fill == (axis == 0 ? Fill::Right : Fill::Top);
    // The shown ends are taken from the full stretch, before the bar is shortened below. For 0 to
    // 100 with borders of 10, filled from the low end, 0.3 moves the far border to 20 to 30. At
    // 0.1 the bar still ends at 20, but cropping at 10 leaves just the near border.
    const float shownFrom = fromHigh ? Lerp(to, from, shape.fillAmount) : from;
    const float shownTo = fromLow ? Lerp(from, to, shape.fillAmount) : to;
    // A sliced bar keeps its round end for as long as there is room for it.
    if (ends > 0 && fromLow) to = std::max(shownTo, from + ends * scale);
    if (ends > 0 && fromHigh) from = std::min(shownFrom, to - ends * scale);

    const float innerFrom = from + low * scale;
    const float innerTo = to - high * scale;
    // Shares use the unscaled border, so a shrunken border still shows its whole part of the
    // sprite.
    const float shareFrom = low / shape.spriteSize[axis];
    const float shareTo = 1 - high / shape.spriteSize[axis];
    return {Band{from, innerFrom, 0, shareFrom}.Cropped(shownFrom, shownTo),
            Band{innerFrom, innerTo, shareFrom, shareTo}.Cropped(shownFrom, shownTo),
            Band{innerTo, to, shareTo, 1}.Cropped(shownFrom, shownTo)};
}

std::vector<ShapePiece> SweptPieces(const ImageShape& shape) {
    // Each eighth of a turn ends on a corner or on the middle of a side.
    constexpr float kEighth = 0.125f;
    const auto cornerAt = [&](Vector2 share) { return ShapeCorner{shape.area.min + shape.area.Size() * share, share}; };
    // Zero turns points straight up. Dividing by the larger component pushes the direction out to
    // the edge: clockwise, 0.125 turns reaches share (1, 1), the upper right corner.
    const auto edgeAt = [&](float turns) {
        const float angle = (shape.fill == Fill::Clockwise ? 2 : -2) * kPi * turns;
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<ShapePiece> pieces;
    for (float turns = 0; turns < shape.fillAmount; turns += kEighth) {
        // An amount of 0.3 gives pieces ending at 0.125, 0.25 and 0.3. Each is a triangle whose
        // last corner is repeated to make four.
        const ShapeCorner end = edgeAt(std::min(turns + kEighth, shape.fillAmount));
        pieces.push_back({cornerAt({0.5f, 0.5f}), edgeAt(turns), end, end});
    }
    return pieces;
}

}  // namespace

std::vector<ShapePiece> ImageShape::Pieces() const {
    if (fill == Fill::Clockwise || fill == Fill::Counterclockwise) return SweptPieces(*this);
    std::vector<ShapePiece> pieces;
    const std::array<Band, 3> columns = Slice(*this, 0);
    for (const Band& y : Slice(*this, 1)) {
        for (const Band& x : columns) {
            if (x.to <= x.from || y.to <= y.from) continue;
            pieces.push_back({{{{x.from, y.from}, {x.shareFrom, y.shareFrom}},
                               {{x.to, y.from}, {x.shareTo, y.shareFrom}},
                               {{x.to, y.to}, {x.shareTo, y.shareTo}},
                               {{x.from, y.to}, {x.shareFrom, y.shareTo}}}});
        }
    }
    return pieces;
}

}  // namespace ringside
