/*
 * Builds and tears down one world's tower from saved records and table rows, matched by position:
 * the number of shown rooms is the index of the next row. ShowGroup restores the saved rooms;
 * AddRoom appends one, tells the game and saves. The tower ends in either a build sign or a
 * research blocker: ShowResearch takes the sign away and OnResearchRemoved brings it back. Destroy
 * has to run before ShowGroup is used again, since rooms left in the list would shift the rows.
 */
#include "club/tower/RoomGroup.h"

#include "club/ClubModels.h"
#include "club/RoomManager.h"
#include "club/rooms/RoomDataManager.h"
#include "club/staff/EmployeeDataManager.h"
#include "club/tower/BuildMilestones.h"
#include "club/tower/GroupResearch.h"
#include "club/tower/RoomBuildAdds.h"
#include "data/ConstPath.h"
#include "data/tables/ConfisHelper.h"
#include "framework/util/Util.h"
#include "services/analytics/GameRepoter.h"

#include <algorithm>
#include <iterator>

namespace ringside {
namespace {

constexpr float kBuildEffectSeconds = 2;

/// What the room looks like: the row's kind and variant.
void NameFromRow(RoomData& data, const std_GroupRoom_data& row) {
    data.RoomSelfLv = row.RoomLv;
    // A kind without a configuration leaves the record's names as they were.
    if (const auto kind = ConfisHelper::GetRoomConfig(static_cast<ERoom>(row.eRoom))) {
        data.roomName = kind->roomName;
        data.assetsName = kind->assetsName;
        data.ModelAssetsName = kind->modelAssetsName;
    }
}

void FillFromRow(RoomData& data, const std_GroupRoom_data& row) {
    data.Outmultiple = Util::GetPowByString(row.printMultiple, false);
    data.Costmultiple = Util::GetPowByString(row.costMultiple, false);
    NameFromRow(data, row);
    data.height = RoomGroup::kStoreyHeight;
    // Comes last, when the row's values are in the record.
    data.RefreshData();
}

}  // namespace

// Only fetches the table rows; no room stands until ShowGroup.
RoomGroup::RoomGroup(std::shared_ptr<GroupRoomData> roomData)
    : GroupData(std::move(roomData)),
      groupRoomDatas(ConfisHelper::GetGroupRoomConfigs(GroupId())),
      research_Datas(ConfisHelper::GetGroupResearchs(GroupId())) {}

RoomGroup::~RoomGroup() = default;

// As ShowGroup takes the records, a row each, and then Init finds the research.
std::vector<std::string> RoomGroup::TemplatesToShow(const GroupRoomData& group) {
    std::vector<std::string> paths;
    const auto rows = ConfisHelper::GetGroupRoomConfigs(group.id);
    auto row = rows.begin();
    for (const auto& [id, data] : group.dicRoomDatas) {
        if (row == rows.end()) break;
        // Works on a copy, so that collecting the paths does not alter the saved record.
        RoomData shown = *data;
        NameFromRow(shown, **row++);
        std::ranges::copy(Room::Templates(shown), std::back_inserter(paths));
    }
    const int research = group.GroupResearchData->Sid;
    // Init has not run yet at this point, so a Sid whose row is gone must be recognised here. It
    // counts as no research, and the sign's templates are taken.
    const bool isResearching = research != GroupResearchData::kNone && ConfisHelper::GetGroupResearchData(research);
    std::ranges::copy(isResearching ? GroupResearch::Templates() : RoomBuildAdds::Templates(),
                      std::back_inserter(paths));
    return paths;
}

Room* RoomGroup::GetRoomByIndex(int index) const {
    return index >= 0 && index < RoomCount() ? rooms[index].Get() : nullptr;
}

// With three rooms shown this is groupRoomDatas[3], the fourth row. When no more can be built it
// logs that and returns null.
RowPtr<std_GroupRoom_data> RoomGroup::NextRow() const {
    if (IsCanBuildRoom()) return groupRoomDatas[rooms.size()];
    Util::LogForMat("当前分组[{0}]的房间已经全部建造完成!rooms:{1} groupRoomDatas:{2}", GroupId(), rooms.size(),
                    groupRoomDatas.size());
    return nullptr;
}

void RoomGroup::ShowGroup() {
    for (const auto& [id, data] : GroupData->dicRoomDatas) {
        const auto row = NextRow();
        // There are more records than rows: the surplus stays in dicRoomDatas but is not shown.
        if (!row) break;
        ShowRoom(data, *row);
    }
    AnnounceHeight();

    // Init sets Sid to kNone when its row is missing, so it has to run before the test.
    GroupData->GroupResearchData->Init();
    if (GroupData->GroupResearchData->Sid == GroupResearchData::kNone) {
        ShowBuildSign();
    } else {
        ShowResearch();
    }
}

void RoomGroup::AnnounceHeight() const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_SendGroupHeight, {Height()});
}

void RoomGroup::ShowRoom(const std::shared_ptr<RoomData>& data, const std_GroupRoom_data& row) {
    FillFromRow(*data, row);
    Owned<Room> room = Make<Room>(data);
    // Height() is read before the room joins the list, so it covers the rooms shown so far.
    room->Init(Height());
    rooms.push_back(std::move(room));
}

void RoomGroup::AddRoom() {
    const auto row = NextRow();
    if (!row) return;

    const auto data = std::make_shared<RoomData>();
    data->worldID = GroupId();
    data->SID = FreeRoomId();
    data->eRoom = static_cast<ERoom>(row->eRoom);
    // Played before the room is added, while Bottom() still belongs to the previous last room;
    // afterwards the effect would land one storey too low.
    PlayBuildEffect();
    ShowRoom(data, *row);
    GroupData->dicRoomDatas[data->SID] = data;

    AnnounceHeight();
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshRoomMenuData);
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshCapacityShare);
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshRuningTimeCapacityShare);
    MsgDispatcher::SendMessage(LogicEvent::Logic_AddRoomCount, {RoomCount()});
    ReportRoomBuilt(GroupId(), data->SID);
    OpenFeaturesByRoomCount(GroupId(), RoomCount());
    GameRepoter::Instance().SaveRoomCount(RoomCount());

    ShowBuildSign();
    // A research is keyed by the room it precedes: after row 7 is built, the one with roomID 8 is
    // looked for. If it exists, ShowResearch removes the sign that was just put up.
    if (IsCanBuildRoom()) StartResearchBefore(row->id + 1);
    // Last, so that the file never holds the room without the research that follows it.
    RoomDataManager::SaveLocalData();
}

// That is the next row's id, unless a damaged record was skipped: the rooms below it moved up and kept their ids.
int RoomGroup::FreeRoomId() const {
    const auto isFree = [&](const auto& row) { return !GroupData->dicRoomDatas.contains(row->id); };
    const auto next = NextRow();
    // Take rows 1 to 5 with record 2 lost: records 1, 3 and 4 make three rooms, the next row is 4,
    // which is taken, and the first free id is 2. AddRoom calls this after its null check and
    // before it stores the record, so a next row exists and the new room does not occupy an id
    // yet.
    return (isFree(next) ? next : *std::ranges::find_if(groupRoomDatas, isFree))->id;
}

void RoomGroup::ShowBuildSign() {
    // The sign is made on first need; while it stands, it is only moved and given a new price.
    if (!roomBuildAdds) {
        roomBuildAdds = Make<RoomBuildAdds>(RoomManager::Instance().RoomRoot());
        roomBuildAdds->Create();
    }
    const auto row = NextRow();
    roomBuildAdds->SetData(row ? Util::GetPowByString(row->unLockCost, true) : RoomBuildAdds::kNoFurtherRoom, Bottom());
}

void RoomGroup::HideBuildSign() {
    if (roomBuildAdds) roomBuildAdds->Shutdown();
    roomBuildAdds.Reset();
}

void RoomGroup::StartResearchBefore(int roomId) {
    const auto row = std::ranges::find(research_Datas, roomId, [](const auto& research) { return research->roomID; });
    // No research precedes that room, so the sign stays and building can go on.
    if (row == research_Datas.end()) return;
    GroupData->GroupResearchData = std::make_shared<GroupResearchData>((*row)->id);
    GroupData->GroupResearchData->groupId = GroupId();
    ShowResearch();
}

void RoomGroup::ShowResearch() {
    if (groupResearch) groupResearch->Shutdown();
    // The callback is bound to this group, so the blocker must be shut down before the group goes,
    // as Destroy does.
    groupResearch =
        Make<GroupResearch>(RoomManager::Instance().RoomRoot(), Action{this, &RoomGroup::OnResearchRemoved});
    groupResearch->Create();
    groupResearch->SetData(GroupData->GroupResearchData, Bottom());
    HideBuildSign();
}

void RoomGroup::OnResearchRemoved() {
    // With kNone in the record, a later ShowGroup puts up the sign and not the finished research.
    GroupData->GroupResearchData->Sid = GroupResearchData::kNone;
    groupResearch.Reset();
    PlayBuildEffect();
    ShowBuildSign();
}

// On the floor of the storey below the last room.
void RoomGroup::PlayBuildEffect() const {
    Node& effect = InstantiateModel(ConstPath::RoomAssestPath, "BuildOverEffect", RoomManager::Instance().RoomRoot());
    effect.SetLocalPosition(Bottom() - Vector3{0, kStoreyHeight, 0});
    ringside::Destroy(effect, kBuildEffectSeconds);
}

void RoomGroup::Destroy() {
    // Whoever hears an employee's skill end must not find half-destroyed rooms in the list.
    for (const auto& room : std::exchange(rooms, {})) room->Destroy();
    Util::Log("DestroyRoomGroup");
    HideBuildSign();
    if (groupResearch) groupResearch->Shutdown();
    groupResearch.Reset();
}

// The records are emptied before the rebuild, so ShowGroup finds neither rooms nor research and
// puts up the sign with the first row's price. Destroy must come before it too: it empties the
// list, without which NextRow would begin at a later row.
void RoomGroup::ResetGroup() {
    GroupData->dicRoomDatas.clear();
    GroupData->GroupResearchData = std::make_shared<GroupResearchData>();
    Destroy();
    EmployeeDataManager::Instance().ResetWorldEmployee(GroupId());
    ShowGroup();
}

}  // namespace ringside
