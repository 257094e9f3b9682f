#pragma once

#include "engine/core/BigInteger.h"
#include "ui/framework/View.h"
#include "ui/main/common/ClearOfBar.h"

namespace ringside {

/// The diamonds that finish a research at once: they fall with its progress, down to a quarter.
int ResearchDiamondPrice(int fullPrice, float progress);

}  // namespace ringside

namespace ringside::GameFramework::UI {

/// The panel on the research blocker. It has a face for each state: start, hurry, and clear the way.
class GroupResearchUI final : public View {
public:
    void OnAwake() override;
    void OnOpen() override;

private:
    void SetGroupResearchUIData(const Args& args);
    void SetGroupResearchState(const Args& args) const;
    void SetGroupResearchTimes(const Args& args);
    void SynPoint(const Args& args);
    void SetTextColor() const;
    void SetAdsIsReady(bool isReady);

    void OnBtnResearchClick() const;
    void OnBtnLookadsClick();
    void PlayAdsCallBack(bool IsLookOver);
    void OnBtnUseDiamondClick() const;
    void OnBtnRemoveClick() const;

    static std::string In(std::string_view path) { return "Root#rect/UIRoot#rect/" + std::string{path}; }

    BoundNode m_Root_Rect = Bind("Root#rect");
    BoundRect m_UIRoot_Rect = Bind("Root#rect/UIRoot#rect");
    BoundNode m_State_1_Go = Bind(In("state_1#go"));
    BoundText m_TxtNeedTimes_Text = Bind(In("state_1#go/BG/txtNeedTimes#text"));
    BoundButton m_BtnResearch_Btn = BindClick(In("state_1#go/btnResearch#btn"), &GroupResearchUI::OnBtnResearchClick);
    BoundText needGlodsText = Bind(In("state_1#go/btnResearch#btn/Face/Label"));
    BoundNode m_State_2_Go = Bind(In("state_2#go"));
    BoundText m_TxtResearchCurrTime_Text = Bind(In("state_2#go/progressBG/txtResearchCurrTime#text"));
    BoundImage m_RectProgress_Img = Bind(In("state_2#go/progressBG/progress/rectProgress#img"));
    BoundButton m_BtnLookads_Btn = BindClick(In("state_2#go/BtnLookads#btn"), &GroupResearchUI::OnBtnLookadsClick);
    BoundButton m_BtnUseDiamond_Btn =
        BindClick(In("state_2#go/BtnUseDiamond#btn"), &GroupResearchUI::OnBtnUseDiamondClick);
    BoundText needDiamondText = Bind(In("state_2#go/BtnUseDiamond#btn/Face/Label"));
    BoundNode m_State_3_Go = Bind(In("state_3#go"));
    BoundButton m_BtnRemove_Btn = BindClick(In("state_3#go/btnRemove#btn"), &GroupResearchUI::OnBtnRemoveClick);

    const Color needGlodsColor = needGlodsText.GetColor();
    BigInteger needGlods;
    int needDiamond = 0;
    int MaxNeedDiamond = 0;
    bool AdsIsReady = false;
    /// The game time of the last question whether an advertisement is ready.
    double CheckAdsIsReadyTimer = 0;
    ClearOfBar m_clearOfBar;
};

}  // namespace ringside::GameFramework::UI
