#pragma once

#include "engine/scene/Script.h"

namespace ringside::GameFramework {

/// Names the atlases that a scene uses. It does nothing with them.
class SpriteAtlasList final : public Script {
public:
    std::vector<std::string> AtlasList;

    RINGSIDE_FIELDS(SpriteAtlasList, (Script), AtlasList)
};

}  // namespace ringside::GameFramework
