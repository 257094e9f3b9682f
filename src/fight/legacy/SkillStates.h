#pragma once

#include "engine/scene/Script.h"

namespace ringside {

/// Marks a player's boxer who has a skill. Fighters have none, so it does nothing.
class MyBoxerSkillState final : public Script {};

/// The same for a rival.
class EnemySkillState final : public Script {};

}  // namespace ringside
