#include "fight/characters/ClickMatchBoxer.h"

#include "economy/GameManager.h"
#include "economy/buffs/BuffManager.h"
#include "energy/effects/ModleStreamerEffect.h"
#include "engine/input/Input.h"
#include "framework/bus/GlobalEventType.h"
#include "framework/input/ClickIsOverUI.h"

namespace ringside {
namespace {

/// In pixels: a longer move is a drag.
constexpr float kTapRadius = 1;

bool IsOverUI(Vector2 point) {
    return ClickIsOverUI::Instance().IsPointerOverUIObject(point);
}

}  // namespace

bool ClickMatchBoxer::TapsAreAutomatic() {
    const GameManager& economy = GameManager::Instance();
    const auto buff = BuffManager::Instance().GetCurrWorldBuff(economy.GetCurMatchId());
    return economy.GetStarBoxer() > 0 || (buff && buff->IsActive());
}

void ClickMatchBoxer::Awake() {
    modelEffect = GetNode().GetComponentInChildren<ModleStreamerEffect>();
    Listen(LogicEvent::Logic_MatchBoxerCanClick, &ClickMatchBoxer::MatchBoxerCanClick);
}

void ClickMatchBoxer::OnMouseDown() {
    const Vector2 point = Input::MousePosition();
    startPos.reset();
    if (canClick && !IsOverUI(point)) startPos = point;
}

void ClickMatchBoxer::OnMouseUp() {
    const Vector2 point = Input::MousePosition();
    const std::optional<Vector2> pressed = std::exchange(startPos, std::nullopt);
    if (!pressed || IsOverUI(point) || glm::distance(*pressed, point) >= kTapRadius) return;

    if (modelEffect) modelEffect->ShowClickEffect(false);
    if (!TapsAreAutomatic()) MsgDispatcher::SendMessage(LogicEvent::Logic_ClickBoxerMatch);
    MsgDispatcher::SendMessage(LogicEvent::Logic_AddBuff, {BuffUtil::kRingBoxer});
}

}  // namespace ringside
