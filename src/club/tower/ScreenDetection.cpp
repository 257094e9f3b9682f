/*
 * Casts two rays through the middle column of the screen at intervals of at least 0.2 seconds, one
 * below the top margin and one at the bottom edge, and passes the room ids they hit to
 * RoomManager.
 */
#include "club/tower/ScreenDetection.h"

#include "club/RoomManager.h"
#include "energy/taps/ModleEvent.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace ringside {
namespace {

constexpr double kCheckSeconds = 0.2;
/// In the design's pixels. The wallet covers that much.
constexpr float kTopMargin = 100;

}  // namespace

void ScreenDetection::Update() {
    if (Time::Now() - weekTime < kCheckSeconds) return;
    weekTime = Time::Now();
    // With a scale of 2 and a screen 2000 pixels high, the upper ray goes through y = 1800.
    const int top = Screen::Height() - static_cast<int>(kTopMargin * Screen::Scale());
    RoomManager::Instance().GetCurrScreenRoom(RoomAt(top), RoomAt(0));
}

// A missing camera, a ray that hits nothing and a hit on a node without a ModleEvent all give 0.
int ScreenDetection::RoomAt(int screenY) const {
    const Camera* camera = GetNode().GetComponent<Camera>();
    if (!camera) return 0;
    const Ray ray = camera->ScreenPointToRay(Vector2(Screen::Width() / 2, screenY));
    const auto hit = Physics::Raycast(ray, rayLength < 0 ? Physics::kUnlimited : rayLength, layerMask);
    const ModleEvent* receiver = hit ? hit->GetNode().GetComponent<ModleEvent>() : nullptr;
    return receiver ? receiver->OwerId : 0;
}

}  // namespace ringside
