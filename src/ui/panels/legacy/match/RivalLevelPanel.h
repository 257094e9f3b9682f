#pragma once

#include "data/save/WorldRecords.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// Shows the current world's rival, and moves up and down the ladder of rivals.
class RivalLevelPanel final : public Widget {
public:
    void AutoInitComponent(Node& root) override;
    /// Takes the rival's record.
    void RefreshData(const Args& arg) override;

private:
    /// The codes that the economy knows for the length of a move.
    enum class Step { One = 1, Ten = 2, Fifty = 3, AllTheWay = -1 };

    void Move(std::string_view request) const;

    BoundText m_Effciency_Text = Bind("bg/Up/item1/effciency#text");
    BoundText m_Power_Text = Bind("bg/Up/item2/power#text");
    BoundText m_LevelLbl_Text = Bind("bg/Up/item2 (1)/levelLbl#text");
    BoundText m_Reward_Text = Bind("bg/Up/item2 (2)/reward#text");
    BoundButton m_CloseBtn_Btn = BindClick("bg/closeBtn#btn", &RivalLevelPanel::Hide);

    std::shared_ptr<MatchMessageItemData> data;
    Step bat = Step::One;
};

}  // namespace ringside::GameFramework::UI
