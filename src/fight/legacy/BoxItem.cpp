/*
 * Shows a rival's icon and name on a card and, on a click, sends the arguments it was last given
 * to the bus.
 */
#include "fight/legacy/BoxItem.h"

#include "data/save/legacy/OlderShopRecords.h"
#include "framework/bus/GlobalEventType.h"

namespace ringside {

void BoxItem::RefreshData(const Args& arg) {
    // Kept whole, since the click passes on more than the record shown here.
    m_challenge = arg;
    const auto data = arg.Get<std::shared_ptr<BoxItemData>>(0);
    if (!data) return;
    m_Head_Img.SetSprite("game", data->icon);
    m_Name_Text.SetText(data->name);
}

void BoxItem::OnChallengeBtnClick() const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_ChooseBoxerToFight, m_challenge);
}

}  // namespace ringside
