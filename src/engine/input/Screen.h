#pragma once

#include "engine/core/Math.h"

namespace ringside {

/// The part of the window that shows the game, in real pixels. It is never wider than the design's 9:16: a wider
/// window gets bars at the sides, which the game knows nothing about.
namespace Screen {

inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;

int Width();
int Height();
Vector2 Size();
/// Screen pixels for each unit of the design's width.
float Scale();

/// Fits the screen into a window of this size. Until then it has the design's size.
void FitWindow(int width, int height);
/// Any shape at all, for tools that draw something other than the game.
void SetSize(int width, int height);

/// Reads "540x960"; throws std::invalid_argument for anything else.
Vector2 ParseSize(std::string_view text);

}  // namespace Screen
}  // namespace ringside
