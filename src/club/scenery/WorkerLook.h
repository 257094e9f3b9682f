#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Script.h"

#include <vector>

namespace ringside {

/// Colours a worker by where it stands in the tower, so that a room is not full of twins.
class WorkerLook final : public Script {
private:
    void Start() override;

    std::vector<Color> m_skins;
    std::vector<Color> m_hairs;
    std::vector<Color> m_tops;

    RINGSIDE_FIELDS(WorkerLook, (Script), m_skins, m_hairs, m_tops)
};

}  // namespace ringside
