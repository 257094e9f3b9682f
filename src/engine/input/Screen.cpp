/*
 * Keeps one screen size per Runtime, starting at the design's, and derives the scale from its
 * width alone.
 */
#include "engine/input/Screen.h"

#include "engine/core/Fields.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace ringside::Screen {
namespace {

constexpr int kLongestSide = 8192;

struct Pixels {
    int width = kDesignWidth;
    int height = kDesignHeight;
};

}  // namespace

int Width() {
    return Shared<Pixels>().width;
}

int Height() {
    return Shared<Pixels>().height;
}

Vector2 Size() {
    return {Width(), Height()};
}

float Scale() {
    return static_cast<float>(Width()) / kDesignWidth;
}

void FitWindow(int width, int height) {
    // Height is kept and width is cut: a 1920x1080 window gives 607x1080, while 540x1200 stays
    // whole, since 675 would be allowed.
    SetSize(std::min(width, height * kDesignWidth / kDesignHeight), height);
}

void SetSize(int width, int height) {
    // At least one pixel a side, even for a window of no size.
    Shared<Pixels>() = {std::max(width, 1), std::max(height, 1)};
}

Vector2 ParseSize(std::string_view text) {
    const auto sides = SplitField(text, "x");
    // Text without exactly two sides leaves both at 0, which the range check below rejects.
    int width = 0, height = 0;
    if (sides.size() == 2) {
        ParseField(sides[0], width);
        ParseField(sides[1], height);
    }
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) RejectField(text, "a size like 540x960");
    return {width, height};
}

}  // namespace ringside::Screen
