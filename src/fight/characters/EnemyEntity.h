#pragma once

#include "fight/characters/PlayerEntity.h"

namespace ringside {

class Comboo;

/// The rival. Each tap that the bout accepts rocks it, adds to the combo and shakes a coin loose.
class EnemyEntity final : public PlayerEntity {
public:
    EnemyEntity() : PlayerEntity(Corner::Rival, "Enemy") {}

private:
    std::string_view ControllerName(int sex, bool) const override { return sex != 0 ? "enemy" : "enemyWoman"; }
    void AddListener() override;
    Vector3 HitPos() const override { return {0.602f, 1.334f, 0.312f}; }
    void HeavyAttack() override;

    void PlayerClickEnemyBeAttack(const Args& arg);
    void StartStreak();

    Handle<Comboo> combooScript;
    int combooNum = 0;
};

}  // namespace ringside
