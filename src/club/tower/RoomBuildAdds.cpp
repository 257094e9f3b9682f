#include "club/tower/RoomBuildAdds.h"

#include "framework/bus/MsgDispatcher.h"

namespace ringside {

void RoomBuildAdds::Create() {
    if (CreateModel("RoomBuildAdds", "BuildRoomGlos")) OpenForm("Prefabs/UI/Room/BuildHelpUI");
}

void RoomBuildAdds::SetData(BigInteger price, Vector3 Pos) {
    needGlods = std::move(price);
    MoveTo(Pos);
    MsgDispatcher::SendMessage(LogicEvent::Logic_RoomBuildValue, {needGlods});
}

void RoomBuildAdds::OnFrame(Vector2 anchorPoint) {
    MsgDispatcher::SendMessage(LogicEvent::Logic_RoomBuildAdsUI, {anchorPoint, needGlods});
}

}  // namespace ringside
