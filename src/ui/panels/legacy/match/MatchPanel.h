#pragma once

#include "ui/framework/Behaviours.h"

#include <map>

namespace ringside::GameFramework::UI {

/// The worlds as a list, with buttons that gather what the others have earned.
class MatchPanel final : public Widget {
public:
    void OnAwake() override;

private:
    void ShowChosen(int curId) const;
    void OnGainBtnClick() const;
    void OnGainBtnDoubleClick();
    void PlayAdsCallBack(bool isWatched) const;
    void Gather(int multiplier, const BoundButton& button) const;

    BoundNode m_List_Go = Bind("bg/ListContainer#scroll/List#go");
    BoundButton m_CloseBtn_Btn = BindClick("bg/closeBtn#btn", &MatchPanel::Hide);
    BoundNode m_Down_Go = Bind("bg/down#go");
    BoundButton m_GainBtn_Btn = BindClick("bg/down#go/gainBtn#btn", &MatchPanel::OnGainBtnClick);
    BoundButton m_GainBtnDouble_Btn = BindClick("bg/down#go/gainBtnDouble#btn", &MatchPanel::OnGainBtnDoubleClick);

    /// By world.
    std::map<int, Handle<WidgetBehaviour>> items;
};

}  // namespace ringside::GameFramework::UI
