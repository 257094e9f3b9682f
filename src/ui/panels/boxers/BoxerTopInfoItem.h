#pragma once

#include "economy/boxers/BoxerPersonData.h"
#include "engine/tween/Tween.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// The badge at the top of the main screen: the current boxer, the experience bar and the level-up button.
class BoxerTopInfoItem final : public Widget {
public:
    void OnAwake() override;

private:
    void ReshUI();
    void SetCanLv() const;
    void OnHeadIconClick() const;
    void OnLevelUpClick() const;

    BoundButton m_HeadIcon_Btn = BindClick("Info#go/HeadBG/HeadIcon#btn", &BoxerTopInfoItem::OnHeadIconClick);
    BoundText m_Levle_Text = Bind("Info#go/Levle#text");
    BoundImage m_LevelP_Img = Bind("Info#go/PBG/LevelP#img");
    BoundButton m_LevelUp_Btn = BindClick("Info#go/LevelUp#btn", &BoxerTopInfoItem::OnLevelUpClick);
    BoundNode CanLvArrowTips = Bind("Info#go/LevelUp#btn/CanLv");

    std::shared_ptr<BoxerPersonData> currBoxerData;
    Tween LevelTweener;
};

}  // namespace ringside::GameFramework::UI
