#pragma once

#include "data/save/FacilityRecords.h"
#include "engine/core/Args.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Math.h"
#include "ui/main/common/LevelStage.h"

namespace ringside {

/// What the lab and the elevator have in common when levels are bought, as their record stands now.
class FacilityLevels {
public:
    explicit FacilityLevels(const std::shared_ptr<BioLabItemData>& lab);
    explicit FacilityLevels(const std::shared_ptr<PipeItemData>& elevator);

    int Level() const { return m_level; }
    int LastLevel() const { return m_lastLevel; }
    int LevelsLeft() const { return m_level < m_lastLevel ? m_lastLevel - m_level : 0; }
    const LevelStage& Stage() const { return m_stage; }
    bool HasCostCut() const { return m_costCut != 0; }

    /// After the cost cut.
    BigInteger Price(int levels) const;
    /// Money equal to the price is enough.
    bool CanAfford(int levels) const;
    /// Asks its controller for the levels. The diamonds of a finished stage fly from `rewardsFrom`.
    void Buy(int levels, Vector3 rewardsFrom) const;

private:
    bool m_isLab;
    Boxed m_record;
    int m_id;
    int m_level;
    int m_lastLevel;
    float m_costCut;
    LevelStage m_stage;
};

/// What the signed tier and the star multiply the current world's facilities by.
float FacilityMultiplier();

}  // namespace ringside
