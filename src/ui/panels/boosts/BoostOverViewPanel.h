#pragma once

#include "ui/main/common/RowList.h"

namespace ringside::GameFramework::UI {

/// A speed-up that is running.
struct OverViewData {
    std::string icon;
    /// The seconds left.
    int param = 0;
    float mu = 0;
};

/// One row of the overview. It leaves the list when its time is up.
class OverViewItem final : public Widget {
public:
    void RefreshData(const Args& arg) override;
    void OnDestroy() override { StopCountDown(); }
    void StopCountDown() const;

    /// Called when it leaves the list.
    Action OnEnded;

private:
    void ShowTimeLeft(int seconds) const;
    void End();

    BoundText m_MuTxt_Text = Bind("muTxt#text");
    BoundImage m_Icon_Img = Bind("icon#img");
    BoundText m_CountDown_Text = Bind("countDown#text");

    int serId = 0;
};

/// Explains the multiplier of the main screen, by listing the speed-ups that add up to it.
class BoostOverViewPanel final : public View {
public:
    void OnOpen() override;
    void OnClose() override { widgetDic.ForEachShown(&OverViewItem::StopCountDown); }

private:
    void OnCloseBtnClick() const;
    /// Shows the line for no boost, and fits the card and its well to the rows that are left.
    void ShowWhetherEmpty() const;

    BoundNode m_Nothing_Go = Bind("bg/Nothing#go");
    Bound<RectTransform> m_Card = Bind("bg");
    Bound<RectTransform> m_Well = Bind("bg/Well");
    Bound<RectTransform> m_Scroll = Bind("bg/ListContainer#scroll");
    BoundButton m_CloseBtn_Btn = BindClick("bg/closeBtn#btn", &BoostOverViewPanel::OnCloseBtnClick);
    RowList<OverViewItem> widgetDic{Bind("bg/ListContainer#scroll/List#go"), "Prefabs/UI/DesPanel/OverViewItem"};
};

}  // namespace ringside::GameFramework::UI
