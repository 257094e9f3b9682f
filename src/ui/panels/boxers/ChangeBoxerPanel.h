/*
 * Sets the present tier beside the next one and lets the player sign for it. Member initialisers
 * bind the controls under BG/MainPanel. nextData has no value to show at the last tier, so code
 * that reads it has to test it first.
 */
#pragma once

#include "data/save/WorldRecords.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// Offers the current world's next tier: a higher multiplier, for its price and a club that starts over.
class ChangeBoxerPanel final : public Widget {
public:
    void OnAwake() override;
    void RefreshData(const Args& arg) override;

private:
    void RefreshMoney() const;
    bool CanSign() const;
    void OnSignBtnClick() const;

    // Static because the member initialisers below call it, so it must not depend on other
    // members. In("cost#text") gives BG/MainPanel/cost#text.
    static std::string In(std::string_view path) { return "BG/MainPanel/" + std::string{path}; }

    BoundButton m_CloseBtn_Btn = BindClick(In("closeBtn#btn"), &ChangeBoxerPanel::Recycle);
    BoundRect m_OrignalImg_Img = Bind(In("orignalImg#img"));
    BoundImage m_Shandian2_Img = Bind(In("orignalImg#img/jiangjinOri/shandian2#img"));
    BoundText m_MuOri_Text = Bind(In("orignalImg#img/jiangjinOri/muOri#text"));
    BoundNode m_EndImg_Img = Bind(In("endImg#img"));
    BoundImage m_Shandian1_Img = Bind(In("endImg#img/jiangjinEnd/shandian1#img"));
    BoundText m_EndMu_Text = Bind(In("endImg#img/jiangjinEnd/endMu#text"));
    BoundText m_EndSuperMoney_Text = Bind(In("endImg#img/jiangjinEnd/endSuperMoney#text"));
    BoundText m_Cost_Text = Bind(In("cost#text"));
    BoundButton m_SignBtn_Btn = BindClick(In("signBtn#btn"), &ChangeBoxerPanel::OnSignBtnClick);

    /// Null at the last tier.
    std::shared_ptr<ReplaceBoxerItemData> nextData;
};

}  // namespace ringside::GameFramework::UI
