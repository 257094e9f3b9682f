#pragma once

#include "engine/core/Fields.h"

namespace ringside {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    OutBounce
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InCirc, OutCirc, InBack, OutBack,
                    OutBounce)

/// How far along a movement is at time t; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace ringside
