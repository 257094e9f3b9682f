#pragma once

#include "engine/canvas/Graphic.h"

namespace ringside::GameFramework::UI {

/// Catches pointer events over its rectangle and draws nothing.
class Empty4Raycast final : public Graphic {};

}  // namespace ringside::GameFramework::UI
