/*
 * Runs an offer in a loop: Arm starts a count-down that ends in EverySec, which either shows the
 * bubble or, when Prepare has nothing, arms again, and Close hides the bubble and arms the next
 * round. Update closes the bubble once m_timing has elapsed. StartCountDown enters the loop when
 * play begins, and the module's opening enters it without a delay.
 */
#include "economy/offers/TimedOffer.h"

#include "economy/GameManager.h"
#include "framework/time/TimeManager.h"

namespace ringside::GameFramework::LogicControl {

void TimedOffer::OnInit() {
    Listen(m_rules.closeEvent, &TimedOffer::Close);
    Listen(m_rules.headEvent, [this](const Args& arg) { ClickHead(arg.Get<float>(0)); });
    Listen(m_rules.resetEvent, [this] { m_timing.delays = OfferTiming::kAfterRefusal; });
    Listen(Channel(LogicEvent::Logic_ModuleOpen, m_rules.module), [this] {
        if (IsOpen()) EverySec();
    });
}

void TimedOffer::OnDispose() {
    Control::OnDispose();
    TimeManager::RemoveTime(showStarCountDown);
}

void TimedOffer::StartCountDown() {
    if (!IsOpen()) return;
    const double saveTime = GameManager::Instance().GetSaveTime();
    // A save time of 0 counts as no absence, so the usual delays apply.
    const bool wasAway = saveTime != 0 && TimeManager::GetNowTime() - saveTime >= m_rules.longAbsence;
    const DelayRange delays = wasAway ? m_rules.delaysAfterAbsence : m_timing.delays;
    Arm(m_timing.rad.Next(delays.minTime, delays.maxTime));
}

void TimedOffer::Arm(int seconds) {
    // Dropping the old count-down keeps at most one running, even when Close comes twice.
    TimeManager::RemoveTime(showStarCountDown);
    showStarCountDown = TimeManager::SetCountDown(seconds, {this, &TimedOffer::EverySec});
}

void TimedOffer::ClickHead(float position) {
    if (position >= 0) m_timing.PullOut();
}

void TimedOffer::Update() {
    if (m_timing.Elapse()) Close();
}

void TimedOffer::EverySec() {
    if (!Prepare()) {
        Arm(m_timing.NextDelay());
        return;
    }
    m_timing.show = true;
    MsgDispatcher::SendMessage(m_rules.showEvent, {true});
}

void TimedOffer::Close() {
    m_timing.Hide();
    MsgDispatcher::SendMessage(m_rules.showEvent, {false});
    Arm(m_timing.NextDelay());
}

bool TimedOffer::IsOpen() const {
    return GameManager::Instance().IsModuleOpen(m_rules.module);
}

}  // namespace ringside::GameFramework::LogicControl
