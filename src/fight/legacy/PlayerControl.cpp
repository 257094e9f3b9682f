/*
 * Sets the pace of attacks by clicking: a click shortens the interval between two calls of
 * ChangeAttack, and a spell without clicks lengthens it again.
 */
#include "fight/legacy/PlayerControl.h"

#include "engine/input/Input.h"
#include "framework/bus/GlobalEventType.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

void PlayerControl::Update() {
    Attack();
    timer += Time::DeltaTime();
    timeRestore += Time::DeltaTime();
    if (timer > curTimeOffect) {
        ChangeAttack();
        timer = 0;
    }
    // A click resets timeRestore, so the interval grows by 1 only after a full timeRestoreOffect
    // without one, and stops at timeOffectMax.
    if (timeRestore > timeRestoreOffect) {
        timeRestore = 0;
        curTimeOffect = std::min(curTimeOffect + 1, timeOffectMax);
    }
}

void PlayerControl::Attack() {
    if (!Input::GetMouseButtonDown()) return;
    timeRestore = 0;
    curTimeOffect = std::max(curTimeOffect - onceAdd, timeOffectMin);
}

void PlayerControl::Change(PlayerState next) {
    state = next;
    if (animator) animator->SetInteger(animStr, static_cast<int>(next));
}

void PlayerControl::AttackBoss() const {
    // The clip's event counts only while the animator's integer is still 1.
    if (animator && animator->GetInteger(animStr) == 1) MsgDispatcher::SendMessage(LogicEvent::Logic_AttackBoss);
}

void PlayerControl::OnClipEvent(std::string_view name, int /*value*/) {
    if (name == "ChangeIdle") ChangeIdle();
    if (name == "AttackBoss") AttackBoss();
}

}  // namespace ringside
