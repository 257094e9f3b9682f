#pragma once

#include "data/save/UserVariable.h"
#include "ui/framework/Behaviours.h"

#include <map>

namespace ringside::GameFramework::UI {

/// Stands for the match floor at the top of the shop list. The floor itself is in the club, and only there.
class MatchFloorCard final : public Widget {
public:
    /// Takes the world's record.
    void RefreshData(const Args& arg) override;

private:
    BoundImage m_WorldIcon_Img = Bind("worldIcon#img");
    BoundText m_WorldName_Text = Bind("worldName#text");
};

/// The older shop: one row for each of its businesses, under the match floor and the bio lab.
class ListPanel final : public Widget {
public:
    void OnAwake() override;

private:
    void OnRefresh(const Args& args) const;
    void OnCompleteGetMoney(const Args& args) const;
    void RefreshMatchItemRender(const Args& args);
    void Refill(const Args& notice, bool restartsCycle) const;

    BoundNode m_List_Go = Bind("ListContainer#scroll/List#go");

    /// By the records' type.
    std::map<int, Handle<WidgetBehaviour>> items;
    Handle<WidgetBehaviour> matchItems;
};

}  // namespace ringside::GameFramework::UI
