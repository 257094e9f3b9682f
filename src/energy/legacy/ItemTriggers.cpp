/*
 * Turns trigger contacts into messages about a shop item. TriggerCheck keeps the item from setData
 * and announces it at once with the caller's show flag, then again with true at each matching
 * contact; BackItemCheck asks for it to be hidden.
 */
#include "energy/legacy/ItemTriggers.h"

#include "framework/bus/GlobalEventType.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/log/Log.h"

namespace ringside {

void TriggerCheck::setData(std::shared_ptr<UserVariable> record, int batch, float fuel, float efficiency, bool show) {
    data = std::move(record);
    batCoe = batch;
    reduceFuel = fuel;
    efficiencyCoe = efficiency;
    Announce(show);
}

void TriggerCheck::OnTriggerEnter(Node& other) {
    if (other.Tag() != "showItemData") return;
    // A contact before setData has supplied a record is logged and announces nothing.
    if (!data) return Util::LogError("data为空");
    Announce(true);
}

void TriggerCheck::Announce(bool show) const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_ShowItemData, {data, batCoe, reduceFuel, efficiencyCoe, show});
}

void BackItemCheck::OnTriggerExit(Node& other) {
    if (other.Tag() == "item") MsgDispatcher::SendMessage(LogicEvent::Logic_HideItemData);
}

}  // namespace ringside
