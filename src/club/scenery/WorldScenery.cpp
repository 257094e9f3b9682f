#include "club/scenery/WorldScenery.h"

#include "club/ClubModels.h"
#include "club/RoomManager.h"
#include "club/tower/RoomGroup.h"
#include "economy/GameManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside {
namespace {

/// The stretches of rock, as the world's template lays them out from the top of the tower down.
constexpr int kRockStretches = 10;
constexpr float kRockTop = -0.3f;
constexpr float kRockStep = 23.9f;
constexpr float kRockHeight = 24.7f;

}  // namespace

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
    m_fittedRooms.reset();
}

void WorldScenery::LateUpdate() {
    const RoomGroup* group = RoomManager::Instance().CurrGroup();
    const int rooms = group && group->IsShown() ? group->RoomCount() : 0;
    if (!m_backdrop || m_fittedRooms == rooms) return;
    m_fittedRooms = rooms;
    // The last room may still be rising into its place, so only the rooms above it hide the rock.
    const float hiddenDownTo = -RoomGroup::kStoreyHeight * static_cast<float>(std::max(rooms - 1, 0));
    for (int stretch = 0; stretch < kRockStretches; ++stretch) {
        Node* middle = m_backdrop->Find(fmt::format("Set/Rock{}/Middle", stretch));
        const float bottom = kRockTop - kRockStep * static_cast<float>(stretch) - kRockHeight;
        if (middle) middle->SetActive(bottom < hiddenDownTo);
    }
}

}  // namespace ringside
