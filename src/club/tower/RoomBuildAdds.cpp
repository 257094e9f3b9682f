/*
 * Keeps the price of the next room and sends it out, once when it is set and then with the sign's
 * anchor point in OnFrame.
 */
#include "club/tower/RoomBuildAdds.h"

#include "framework/bus/MsgDispatcher.h"

namespace ringside {
namespace {

constexpr char kModel[] = "RoomBuildAdds";
constexpr char kForm[] = "Prefabs/UI/Room/BuildHelpUI";

}  // namespace

std::vector<std::string> RoomBuildAdds::Templates() {
    return {ModelTemplate(kModel), kForm};
}

void RoomBuildAdds::Create() {
    // The form opens only if the model could be created.
    if (CreateModel(kModel, "BuildRoomGlos")) OpenForm(kForm);
}

void RoomBuildAdds::SetData(BigInteger price, Vector3 Pos) {
    needGlods = std::move(price);
    MoveTo(Pos);
    // Sent from the member, as price has been moved from.
    MsgDispatcher::SendMessage(LogicEvent::Logic_RoomBuildValue, {needGlods});
}

void RoomBuildAdds::OnFrame(Vector2 anchorPoint) {
    MsgDispatcher::SendMessage(LogicEvent::Logic_RoomBuildAdsUI, {anchorPoint, needGlods});
}

}  // namespace ringside
