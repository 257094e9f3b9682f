/*
 * Replays on a card the experience that a draw gave, one point at a time, and pays the diamonds
 * owed for the surplus. RefreshData settles what an earlier use left open, loads the new draw and
 * starts Anim, which counts up from UpLevel and UpExp and calls ShowLevelUp at each new level.
 * PaySurplus clears m_diamondsOwed as it pays, so the end of the count, a reuse and OnDestroy can
 * all call it and the debt is paid once.
 */
#include "ui/panels/cards/DrawCardItem.h"

#include "economy/GameManager.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/canvas/Image.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/UIAudioManager.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {
namespace {

/// A little longer than the deal.
constexpr float kArrivalSeconds = 0.32f;
constexpr float kStepSeconds = 0.2f;
constexpr float kLaterFillSeconds = 1;
constexpr float kPulse = 1.3f;

/// Lets the node swell and come back to the scale `rest`.
void Pulse(Tween& pulse, Node& node, float rest = 1) {
    // Stops a pulse still under way, so that two do not drive one scale. The card itself rests at
    // 0.5 and so swells to 0.65.
    pulse.Kill();
    pulse = Tweens::Sequence(node)
                .Append(Tweens::Scale(node, {rest * kPulse, rest * kPulse, 1}, kStepSeconds))
                .Append(Tweens::Scale(node, {rest, rest, 1}, kStepSeconds));
}

}  // namespace

void DrawCardItem::RefreshData(const Args& arg) {
    // It may come out of the pool while it still counts for an earlier draw.
    StopAllRoutines();
    // Has to come before m_diamondsOwed is overwritten below, or the debt of an interrupted count
    // would be lost.
    PaySurplus();
    progressTweener.Kill();
    m_surplusTag.SetActive(false);

    data = arg.Get<std::shared_ptr<SuperELvStateData>>(0);
    employeeData = SuperEmployeeManager::Instance().GetSuperEmployeeById(data->id);
    if (!employeeData) return;
    // Fixed before the count starts, so it can be paid even if the animation is cut short. With 3
    // surplus points at 10 diamonds each, the debt is 30.
    m_diamondsOwed = data->LastExp * employeeData->ToStone();
    m_name.SetText(employeeData->Name());
    m_card.Show(*employeeData, data->Exp);
    m_card.ShowLevel(data->UpLevel);
    m_card.ShowExp(data->UpExp, Threshold(data->UpLevel));
    StartRoutine(Anim());
}

int DrawCardItem::Threshold(int level) const {
    // Level 0, not recruited yet, takes a single point; level 3 takes costInterval[2]. A level
    // beyond the table makes at() throw.
    return level >= 1 ? data->costInterval.at(level - 1) : 1;
}

Routine DrawCardItem::Anim() {
    co_await Seconds{kArrivalSeconds};
    int level = data->UpLevel;
    int exp = data->UpExp;
    for (int step = 0; step < data->Exp; ++step) {
        co_await Seconds{kStepSeconds};
        const bool isLastLevel = level == employeeData->MaxLv();
        // The last level fills up to its threshold and no further; the points left over are not
        // counted on the card.
        if (isLastLevel && exp >= Threshold(level)) break;

        float fill = m_card.m_Progress_Img->FillAmount();
        // From level 1 with 3 of 5 points, the second point reaches 5: level 2 begins, with count
        // and bar back at 0. At the last level the count stays at the threshold instead.
        if (++exp >= Threshold(level) && !isLastLevel) {
            ShowLevelUp(level == 0);
            m_card.ShowLevel(++level);
            exp = 0;
            fill = 0;
        }
        // The figures change at once, and the bar follows them.
        m_card.ShowExp(exp, Threshold(level));
        // ShowExp has moved the bar to its new place. That place is read as the goal and the old
        // fill put back, so the tween has a way to go.
        const float goal = m_card.m_Progress_Img->FillAmount();
        m_card.m_Progress_Img.SetFillAmount(fill);
        progressTweener.Kill();
        // Later fills last 1 s but steps come every 0.2 s, so the next step cuts the tween short
        // and goes on from wherever the bar stands.
        progressTweener = Tweens::Fill(*m_card.m_Progress_Img, goal, step == 0 ? kStepSeconds : kLaterFillSeconds)
                              .SetEase(Ease::Linear);
    }

    m_surplusTag.SetActive(m_diamondsOwed > 0);
    m_surplus.SetText(fmt::format("+{}", m_diamondsOwed));
    PaySurplus();
}

void DrawCardItem::ShowLevelUp(bool isRecruited) {
    m_card.m_UnlockMark_Go.SetActive(isRecruited);
    m_card.m_UpArrow_Go.SetActive(!isRecruited);
    // The list may already be hidden while its cards go on counting; they then do so silently.
    if (GetNode().ActiveInHierarchy()) PlaySound(AudioDefine::LvBtnClick);
    if (isRecruited) {
        Pulse(lockTweener, *m_card.m_UnlockMark_Go.GetNode());
        return;
    }
    Pulse(tweener, GetNode(), kScale);
    Pulse(arrowTweener, *m_card.m_UpArrow_Go.GetNode());
    Pulse(levelTweener, *m_card.m_Level_Text.GetNode());
}

void DrawCardItem::PaySurplus() {
    if (m_diamondsOwed > 0) GameManager::Instance().AddStone(std::exchange(m_diamondsOwed, 0));
}

}  // namespace ringside::GameFramework::UI
