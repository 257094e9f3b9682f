#pragma once

#include "ui/framework/View.h"

namespace ringside {

/// A card of the older screen on which a rival was chosen.
class BoxItem final : public Widget {
public:
    /// Takes the boxer's record, the world's record and whether the boxer is owned.
    void RefreshData(const Args& arg) override;

private:
    void OnChallengeBtnClick() const;

    BoundImage m_Head_Img = Bind("head#img");
    BoundText m_Name_Text = Bind("nameBg/name#text");
    BoundButton m_ChallengeBtn_Btn = BindClick("challengeBtn#btn", &BoxItem::OnChallengeBtnClick);
    Args m_challenge;
};

}  // namespace ringside
