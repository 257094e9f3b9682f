/*
 * Polls the economy instead of listening for events: one update handler, held to at most five
 * looks a second, reads the current world's buff and star boxer and sets both badges from what it
 * finds.
 */
#include "ui/main/hud/GlobaBuffInfoItem.h"

#include "economy/GameManager.h"
#include "economy/buffs/BuffManager.h"
#include "engine/core/Time.h"
#include "framework/time/TimeHelper.h"
#include "framework/update/UpdateManager.h"

namespace ringside {
namespace {

constexpr double kPollSeconds = 0.2;

}  // namespace

void GlobaBuffInfoItem::OnAwake() {
    m_SupuerBoxer_Go.SetActive(false);
    m_Finger_Go.SetActive(false);
    UpdateManager::AddHandle({this, &GlobaBuffInfoItem::OnUpdate});
}

void GlobaBuffInfoItem::OnUpdate() {
    // The interval counts from the last look: after one at 10.0 s, an update at 10.1 s returns
    // here and one at 10.25 s goes on.
    if (Time::Now() - weekTimes < kPollSeconds) return;
    weekTimes = Time::Now();
    const int worldId = GameManager::Instance().GetCurMatchId();
    ShowBuff(worldId);
    ShowStar(worldId);
}

void GlobaBuffInfoItem::ShowBuff(int worldId) const {
    const auto buff = BuffManager::Instance().GetCurrWorldBuff(worldId);
    const bool isActive = buff && buff->IsActive();
    m_Finger_Go.SetActive(isActive);
    // The time is read only for an active buff, so a null one is never dereferenced.
    if (isActive) m_FingerTimetxt_Text.SetText(TimeHelper::ToDDHHMMSS(static_cast<int>(buff->lastTime)));
}

void GlobaBuffInfoItem::ShowStar(int worldId) const {
    const auto star = GameManager::Instance().GetStarBoxerItemDataById(worldId);
    // Set on every look, so the badge goes by itself once the star is in neither state.
    m_SupuerBoxer_Go.SetActive(star->State == StarState::GoTheWay || star->State == StarState::CountDown);
    if (star->State == StarState::GoTheWay) {
        m_SupuerBoxerTimetxt_Text.SetLocalized("IDS_COMMON_3032");
    } else if (star->State == StarState::CountDown) {
        m_SupuerBoxerTimetxt_Text.SetText(TimeHelper::ToDDHHMMSS(static_cast<int>(star->param)));
    }
}

}  // namespace ringside
