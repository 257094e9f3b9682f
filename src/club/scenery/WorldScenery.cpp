#include "club/scenery/WorldScenery.h"

#include "club/ClubModels.h"
#include "economy/GameManager.h"

#include <fmt/core.h>

namespace ringside {

void WorldScenery::Start() {
    Listen(LogicEvent::Logic_RefreshMatchId, &WorldScenery::ShowCurrentWorld);
    ShowCurrentWorld();
}

void WorldScenery::ShowCurrentWorld() {
    const int world = GameManager::Instance().GetCurMatchId();
    if (world == m_shownWorld) return;
    m_shownWorld = world;
    Destroy(m_backdrop);
    m_backdrop = InstantiateModel("Prefabs/Scenery/", fmt::format("World{}", world), &GetNode());
}

}  // namespace ringside
