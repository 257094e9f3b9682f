#pragma once

namespace ringside {

/// The values of a boxer's animator integer, in the ring and in the lab.
namespace BoxAnimState {
enum Value : int {
    idle,
    walk,
    death,
    attack,
    rightAttack,
    leftAttack,
    heavyAttack,
    beAttack,
    defense,
    dodge,
    stun,
    attack1,
    attack2,
    attack3,
    attack4,
    attack5,
    attack6,
    attack7,
    attack8,
    attack9,
    attack10,
    attack11,
    attack12,
    leftBeAttack,
    rightBeAttack,
    acceptEnergy,
    mentalMove,
    tanshou,
    playerClick
};
}  // namespace BoxAnimState

}  // namespace ringside
