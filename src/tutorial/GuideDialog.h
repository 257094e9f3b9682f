/*
 * Holds one spoken line and how far its showing has come, from the sliding bars through the typing
 * to the timed close.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// The coach's speech between two letterbox bars. With an empty line it shows only the bars, which let taps through.
class GuideDialog final : public View {
public:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OpenGuideDialog(const Args& args);
    void PlayDialog();
    void OpenMark(bool i) const;
    void OnTyped();
    void OnDialogClick();
    void CloseGuideDialog();
    void SlideIn();
    void SlideBars(float upY, float downY, Action onComplete);
    void StopLine() const;

    BoundImage m_Mark_Img = Bind("Mark#img");
    BoundRect m_MarkUp_Rect = Bind("MarkUp#rect");
    BoundRect m_MarkDown_Rect = Bind("MarkDown#rect");
    BoundButton m_Dialog_Btn = BindClick("Dialog#btn", &GuideDialog::OnDialogClick);
    BoundImage m_Ower1_Img = Bind("Dialog#btn/Ower1#img");
    BoundImage m_Ower2_Img = Bind("Dialog#btn/Ower2#img");
    BoundText m_DialogStr_Text = Bind("Dialog#btn/DialogStr#text");

    std::string dialogStr;
    int owerId = 0;
    // Whether the stored line has text; looked at again when the bars are in place.
    bool IsNeedPlayDialog = false;
    bool isPlayDialogOver = false;
    // Starts as true, so a line that arrives before the bars are in place waits for them.
    bool IsPlayOpenAnimotion = true;
    // True from CloseGuideDialog until the bars slide in again or the view closes.
    bool m_isSlidingOut = false;
    Tween textTweener;
    // Runs between the end of the typing and the close; a tap closes the line only during that
    // time.
    RoutineHandle autoCloseDialog;
};

}  // namespace ringside::GameFramework::UI
