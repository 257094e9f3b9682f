#pragma once

#include "fight/characters/PlayerEntity.h"

namespace ringside {

class ModleStreamerEffect;

/// The player's boxer in the ring. Taps speed it up, and the star or a world-wide buff makes it tap by itself.
class MyBoxerEntity final : public PlayerEntity {
public:
    MyBoxerEntity() : PlayerEntity(Corner::Player, "myBoxer") {}

private:
    std::string_view ControllerName(int sex, bool isStar) const override;
    void AddListener() override;
    Vector3 HitPos() const override { return {-0.602f, 1.334f, 0.312f}; }
    void OnArrived() override;
    void HeavyAttack() override;
    void Update() override;

    void ActiveBuff(const Args& arg);
    void UnActiveBuff(const Args& arg);
    void SetCrazy(bool on);
    Routine HandOverTurn();

    Handle<ModleStreamerEffect> modleEffect;
    RoutineHandle clickStateCor;
    /// It taps by itself.
    bool crazy = false;
    /// The seconds since it last did.
    float time = 0;
};

}  // namespace ringside
