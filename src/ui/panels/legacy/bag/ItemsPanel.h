#pragma once

#include "ui/framework/Behaviours.h"

#include <map>

namespace ringside::GameFramework::UI {

/// One kind of item, and how much of its next set is held.
class Item final : public Widget {
public:
    /// Takes the bag's record.
    void RefreshData(const Args& arg) override;

private:
    BoundImage m_ItemImage_Img = Bind("itemImage#img");
    BoundText m_Number_Text = Bind("numImage/number#text");
};

/// The bag's page of items.
class ItemsPanel final : public Widget {
public:
    void OnAwake() override;

private:
    void RefreshItem(const Args& args);

    BoundNode m_List_Go = Bind("ItemList#go/ListContainer#scroll/List#go");

    /// By item.
    std::map<int, Handle<WidgetBehaviour>> items;
};

}  // namespace ringside::GameFramework::UI
