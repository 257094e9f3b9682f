/*
 * Types one line of speech between two sliding bars, then slides the bars out and reports
 * DialogOver. A line that arrives while the bars come in is stored and played when they are in
 * place; otherwise it plays at once. The end of the typing starts a timer, and either that timer
 * or a tap leads to CloseGuideDialog. The two sliding flags decide which of these paths a new line
 * takes.
 */
#include "tutorial/GuideDialog.h"

#include "engine/canvas/Image.h"
#include "engine/tween/Tweens.h"
#include "tutorial/GuideSystem.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr float kOpenUpY = -649;
constexpr float kOpenDownY = 812;
constexpr float kSlideSeconds = 0.25f;
constexpr float kLettersPerSecond = 12;
constexpr float kReadingSeconds = 5;

}  // namespace

void GuideDialog::OnAwake() {
    Listen(LogicEvent::Logic_GuideOpenGuideDialog, &GuideDialog::OpenGuideDialog);
    Listen(LogicEvent::Logic_CloseGuideDialogMark, [this](const Args& args) { OpenMark(args.Get<bool>(0)); });
}

void GuideDialog::OnOpen() {
    m_Dialog_Btn.SetActive(false);
    SlideIn();
}

void GuideDialog::OnClose() {
    StopLine();
    for (const BoundRect& bar : {m_MarkUp_Rect, m_MarkDown_Rect}) {
        // The slide must end first, or it would go on moving the bar after the reset.
        Tweens::Kill(*bar);
        bar.SetAnchoredPosition(Vector2{0});
    }
    m_Dialog_Btn.SetActive(false);
    m_DialogStr_Text.SetText("");
    IsNeedPlayDialog = false;
    // Set back to true so that, when the view is used again, a line that comes early waits for the
    // bars.
    IsPlayOpenAnimotion = true;
    m_isSlidingOut = false;
}

void GuideDialog::OpenGuideDialog(const Args& args) {
    if (args.Size() == 0) return;
    dialogStr = args.Get<std::string>(0);
    owerId = args.Get<int>(1);
    IsNeedPlayDialog = !dialogStr.empty();
    m_Dialog_Btn.SetInteractable(true);
    if (!IsNeedPlayDialog) {
        OpenMark(false);
    } else if (m_isSlidingOut) {
        // Otherwise the last line's closing would take this one with it, unread.
        SlideIn();
    } else if (!IsPlayOpenAnimotion) {
        PlayDialog();
    }
}

void GuideDialog::PlayDialog() {
    // The previous line's timer has to go, or it would close this line too early.
    StopLine();
    OpenMark(true);
    m_Dialog_Btn.SetActive(true);
    m_Ower1_Img.SetActive(owerId != 0);
    m_Ower2_Img.SetActive(owerId == 0);
    isPlayDialogOver = false;
    m_DialogStr_Text.SetText("");
    const auto show = [this](std::string typed) { m_DialogStr_Text.SetText(std::move(typed)); };
    // As the tween is speed based, the 12 is a rate and not a duration: a line of 60 letters takes
    // 5 seconds.
    textTweener = Tweens::TypeText(*this, dialogStr, kLettersPerSecond, {this, show})
                      .SetSpeedBased()
                      .SetEase(Ease::Linear)
                      .OnComplete({this, &GuideDialog::OnTyped});
}

void GuideDialog::OpenMark(bool i) const {
    m_Mark_Img->SetEnabled(i);
    for (const BoundRect& bar : {m_MarkUp_Rect, m_MarkDown_Rect}) bar.GetComponent<Image>()->SetRaycastTarget(i);
}

void GuideDialog::OnTyped() {
    isPlayDialogOver = true;
    autoCloseDialog = Delay(kReadingSeconds, {this, &GuideDialog::CloseGuideDialog});
}

void GuideDialog::OnDialogClick() {
    if (!isPlayDialogOver) {
        // Completing the tween shows the whole text and runs OnTyped, so the first tap ends the
        // typing and a second one closes the line.
        textTweener.Complete();
    } else if (autoCloseDialog.IsRunning()) {
        CloseGuideDialog();
    }
}

void GuideDialog::CloseGuideDialog() {
    StopLine();
    m_Dialog_Btn.SetActive(false);
    m_isSlidingOut = true;
    SlideBars(0, 0, [] {
        // The form is closed before the event goes out. A line shown in answer to the event then
        // gets a form of its own, which this callback can't close.
        GuideSystem::Instance().CloseGuideDialogCallBack();
        GuideSystem::SendGuideEvent(GuideConst::OverEvent::DialogOver);
    });
}

void GuideDialog::SlideIn() {
    IsPlayOpenAnimotion = true;
    m_isSlidingOut = false;
    SlideBars(kOpenUpY, kOpenDownY, {this, [this] {
                                         IsPlayOpenAnimotion = false;
                                         if (IsNeedPlayDialog) PlayDialog();
                                     }});
}

void GuideDialog::SlideBars(float upY, float downY, Action onComplete) {
    const auto slide = [](RectTransform& bar, float y) {
        // Killing the old slide also drops its completion. That is how SlideIn, called during a
        // slide out, keeps the form open and DialogOver unsent.
        Tweens::Kill(bar);
        return Tweens::AnchorPosY(bar, y, kSlideSeconds).SetEase(Ease::Linear);
    };
    slide(*m_MarkUp_Rect, upY);
    // Both bars take the same time, so the completion hangs on one of them and runs once.
    slide(*m_MarkDown_Rect, downY).OnComplete(std::move(onComplete));
}

void GuideDialog::StopLine() const {
    textTweener.Kill();
    autoCloseDialog.Stop();
}

}  // namespace ringside::GameFramework::UI
