#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Script.h"
#include "framework/bus/MsgDispatcher.h"

#include <string>
#include <vector>

namespace ringside {

/// Gives a new elevator the texture and the bubbles of the current world.
class PipeTextureData final : public Script {
    void Awake() override;

    std::string texture1, texture2, texture3, texture4, texture5;

    RINGSIDE_FIELDS(PipeTextureData, (Script), texture1, texture2, texture3, texture4, texture5)
};

/// Keeps the lab in the textures of the current world: four a world, one for each of its numbered parts.
class BioLabTexture final : public Script, public Listener {
    void Awake() override;
    void Apply() const;

    std::vector<std::string> texture1, texture2, texture3, texture4, texture5;

    RINGSIDE_FIELDS(BioLabTexture, (Script), texture1, texture2, texture3, texture4, texture5)
};

}  // namespace ringside
