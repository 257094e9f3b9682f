/*
 * Declares the roster and the short celebration that follows a signing. The roster keeps its
 * boxers, their dots and the SID of the page shown, and SetData draws the page from these three.
 * The two views share no members: they are linked by messages and by the current boxer in
 * BoxerManager.
 */
#pragma once

#include "economy/boxers/BoxerPersonData.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// The roster of the current world's boxers, one to a page, where the next one is signed.
class ReplaceBoxerPanel final : public View {
public:
    void OnAwake() override;
    void OnOpen() override;

private:
    void SetData() const;
    void Turn(int pages);
    void OnSignBtnClick() const;
    void OnCloseBtnClick() const;

    static std::string In(std::string_view path) { return "BG/MainPanel/" + std::string{path}; }

    BoundImage m_HeadImg_Img = Bind(In("Image (1)/kuang/headImg#img"));
    BoundText m_Name_Text = Bind(In("name#text"));
    BoundText m_Desc_Text = Bind(In("desc#text"));
    BoundButton m_CloseBtn_Btn = BindClick(In("closeBtn#btn"), &ReplaceBoxerPanel::OnCloseBtnClick);
    BoundText m_Level_Text = Bind(In("Level#text"));
    BoundText m_EndMu_Text = Bind(In("jiangjinEnd/endMu#text"));
    BoundImage m_EndImg_Img = Bind(In("endImg#img"));
    // Template for the dots: OnOpen clones it under the same parent.
    BoundImage m_Off_Img = Bind(In("point/off#img"));
    BoundButton m_SignBtn_Btn = BindClick(In("signBtn#btn"), &ReplaceBoxerPanel::OnSignBtnClick);
    BoundText m_UnlockDes_Text = Bind(In("UnlockDes#text"));
    BoundNode m_Using_Text = Bind(In("using#text"));
    BoundNode m_Origanal_Text = Bind(In("origanal#text"));
    // The lambdas give Turn its direction, one SID up here and one down for the left button.
    BoundButton m_RightBtn_Btn = BindClick(In("rightBtn#btn"), {this, [this] { Turn(1); }});
    BoundButton m_LeftBtn_Btn = BindClick(In("leftBtn#btn"), {this, [this] { Turn(-1); }});

    // Loaded anew at each opening. SetData and Turn read its front and back, so it must not be
    // empty by then.
    std::vector<std::shared_ptr<BoxerPersonData>> allBoxersList;
    /// A dot for each of them.
    std::vector<BoundImage> point;
    // The SID of the boxer on the page, not an index into allBoxersList.
    int currentId = 0;
};

/// Celebrates the boxer who has just been signed, for a few seconds.
class ReplaceBoxerEffect final : public View {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void ClosePanel() const;

    BoundImage m_BoxerImg_Img = Bind("BG/BoxerImg#img");
    BoundText m_name = Bind("BG/Name");
    BoundButton m_ColseButton_Btn = BindClick("BG/ColseButton#btn", &ReplaceBoxerEffect::ClosePanel);

    // Id of the running countdown, or 0 when there is none to cancel.
    int countDownID = 0;
};

}  // namespace ringside::GameFramework::UI
