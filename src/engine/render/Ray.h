#pragma once

#include "engine/core/Math.h"

namespace ringside {

/// A half line; its direction has length 1.
struct Ray {
    Vector3 origin{};
    Vector3 direction = kForward;
};

}  // namespace ringside
