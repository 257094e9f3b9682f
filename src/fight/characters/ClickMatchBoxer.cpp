/*
 * Lets taps through to TapReceiver only while the bout has allowed them, and turns each accepted
 * tap into messages.
 */
#include "fight/characters/ClickMatchBoxer.h"

#include "economy/GameManager.h"
#include "energy/Buffs.h"
#include "energy/effects/ModleStreamerEffect.h"
#include "framework/bus/GlobalEventType.h"

namespace ringside {

bool ClickMatchBoxer::TapsAreAutomatic() {
    return GameManager::Instance().GetStarBoxer() > 0 || IsWorldBuffActive();
}

void ClickMatchBoxer::Awake() {
    modelEffect = GetNode().GetComponentInChildren<ModleStreamerEffect>();
    Listen(LogicEvent::Logic_MatchBoxerCanClick, &ClickMatchBoxer::MatchBoxerCanClick);
}

void ClickMatchBoxer::OnMouseDown() {
    if (canClick) TapReceiver::OnMouseDown();
}

void ClickMatchBoxer::OnTap() {
    if (modelEffect) modelEffect->ShowClickEffect(false);
    // While the fighter taps by itself, MyBoxerEntity sends the punches. A tap by hand then only
    // asks for the buff.
    if (!TapsAreAutomatic()) MsgDispatcher::SendMessage(LogicEvent::Logic_ClickBoxerMatch);
    MsgDispatcher::SendMessage(LogicEvent::Logic_AddBuff, {BuffUtil::kRingBoxer});
}

}  // namespace ringside
