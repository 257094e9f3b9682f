/*
 * Flies a sphere in steps, each begun by the end of the one before: the hop, a short hover, the
 * way to the tank, and a flash. The node's active flag doubles as the mark of a flight, so a
 * sphere is free again only when the flash is over.
 */
#include "club/workers/EnergySphere.h"

#include "club/ClubModels.h"
#include "data/ConstPath.h"
#include "engine/core/Routine.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"

#include <fmt/core.h>

namespace ringside {
namespace {

// A whole flight takes 0.5 + 0.2 + 0.5 seconds, and the flash another 0.5, so a sphere can be used
// again after about 1.7.
constexpr float kLegSeconds = 0.5f;
constexpr float kHoverSeconds = 0.2f;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

EnergySphere::EnergySphere(const Node& original, Node& worker, int worldId) : target(Instantiate(original, &worker)) {
    // Ball and flash hang below the copy, so they move and vanish with it.
    InstantiateModel(ConstPath::EnergyProductionAssestPath, fmt::format("EnergySphere{}", worldId), target.Get());
    effect = InstantiateModel(ConstPath::EnergyProductionAssestPath, fmt::format("HitEffect{}", worldId), target.Get());
}

void EnergySphere::Launch(Vector3 from, Vector3 hop, Vector3 tank) {
    // Arrive left the flash switched on, and it would show again as soon as the node does.
    effect->SetActive(false);
    target->SetPosition(from);
    target->SetActive(true);
    Tweens::Move(*target, hop, kLegSeconds).OnComplete({this, [this, tank] { FlyTo(tank); }});
}

void EnergySphere::FlyTo(Vector3 tank) {
    Tweens::Move(*target, tank, kLegSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(kHoverSeconds)
        .OnComplete({this, &EnergySphere::Arrive});
}

void EnergySphere::Arrive() {
    effect->SetActive(true);
    Delay(kFlashSeconds, {this, [this] { SetShown(target, false); }});
}

}  // namespace ringside
