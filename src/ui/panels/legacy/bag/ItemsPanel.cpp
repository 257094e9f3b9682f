/*
 * Fills the bag's page with one tile for each item id. The first fill and the later updates take
 * the same path: the stack's id looks up a tile, a missing one is made, and the tile then redraws
 * itself from the record.
 */
#include "ui/panels/legacy/bag/ItemsPanel.h"

#include "data/save/legacy/OlderShopRecords.h"
#include "economy/GameManager.h"
#include "framework/resource/ResPathDefine.h"
#include "ui/framework/UITools.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {

void Item::RefreshData(const Args& arg) {
    const auto data = arg.Get<std::shared_ptr<BackpackItemData>>(0);
    m_ItemImage_Img.SetSprite("common", data->desc);
    // The remainder is what counts toward the next set: 23 held with a factor of 10 shows "3/10",
    // and 20 shows "0/10". A factor of 0 can't divide, so the plain number is shown.
    const int held = data->factor == 0 ? data->number : data->number % data->factor;
    m_Number_Text.SetText(fmt::format("{}/{}", held, data->factor));
}

void ItemsPanel::OnAwake() {
    Listen(LogicEvent::Logic_RefreshBacpackItem, &ItemsPanel::RefreshItem);
    for (const auto& [id, stack] : GameManager::Instance().GetBackPackDic()) RefreshItem({stack});
}

void ItemsPanel::RefreshItem(const Args& args) {
    const auto stack = args.Find<std::shared_ptr<BackpackItemData>>(0).value_or(nullptr);
    if (!stack) return;
    Handle<WidgetBehaviour>& tile = items[stack->id];
    if (!tile) tile = UITools::CreateUIWidget(m_List_Go.GetNode(), ResPathDefine::WidgetPath::BackpackItem);
    tile->RefreshData({stack});
}

}  // namespace ringside::GameFramework::UI
