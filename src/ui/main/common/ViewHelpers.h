#pragma once

#include "engine/core/BigInteger.h"
#include "ui/framework/Bound.h"

namespace ringside {

/// The colours that code gives to figures.
namespace FigureColor {
inline constexpr Color kPlain{1, 1, 1, 1};
/// A price that the player cannot pay.
inline constexpr Color kLacking{1, 0, 0, 1};
/// A figure that an employee's skill changes.
inline constexpr Color kSkilled{1, 0.9215686f, 0.0156863f, 1};
}  // namespace FigureColor

/// Moves a node of the canvas onto a point of the screen.
void MoveToScreenPoint(const BoundNode& group, Vector2 screenPoint);
/// Moves it over a node of the scene. Nothing happens without one.
void FollowAnchor(const BoundNode& group, Handle<Node> anchor);

/// Shows the energy icon of the current world.
void ShowEnergyIcon(const BoundImage& image);

/// "12.3K/s".
std::string RateText(const BigInteger& perSecond);
/// "x1.5".
std::string MultiplierText(float multiplier);

/// Counts a tap for the analytics.
void ReportCount(const std::string& event);

}  // namespace ringside
