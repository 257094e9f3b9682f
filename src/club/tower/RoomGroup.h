#pragma once

#include "club/rooms/Room.h"

namespace ringside {

class GroupResearch;
class RoomBuildAdds;

/// One world's tower: its rooms from the top down, and below them the build sign or the research blocker.
class RoomGroup final : public Object {
public:
    static constexpr float kStoreyHeight = 6.43f;

    explicit RoomGroup(std::shared_ptr<GroupRoomData> roomData);
    ~RoomGroup() override;

    /// Those that ShowGroup clones for that world's records.
    static std::vector<std::string> TemplatesToShow(const GroupRoomData& group);

    const std::shared_ptr<GroupRoomData>& Data() const { return GroupData; }
    int GroupId() const { return GroupData->id; }
    bool IsCanBuildRoom() const { return rooms.size() < groupRoomDatas.size(); }
    const std::vector<Owned<Room>>& RoomList() const { return rooms; }
    int RoomCount() const { return static_cast<int>(rooms.size()); }
    /// Null beyond the last room.
    Room* GetRoomByIndex(int index) const;

    void ShowGroup();
    /// True from ShowGroup to Destroy: the sign or the research below the rooms stands in the scene.
    bool IsShown() const { return roomBuildAdds || groupResearch; }
    /// Tells the elevator and the camera how tall the tower is.
    void AnnounceHeight() const;
    void AddRoom();
    /// Starts the world over, without rooms, research or employees.
    void ResetGroup();
    /// Takes the tower out of the scene. Its records stay.
    void Destroy();

private:
    RowPtr<std_GroupRoom_data> NextRow() const;
    int FreeRoomId() const;
    float Height() const { return kStoreyHeight * static_cast<float>(RoomCount()); }
    Vector3 Bottom() const { return {0, -Height(), 0}; }
    void ShowRoom(const std::shared_ptr<RoomData>& data, const std_GroupRoom_data& row);
    void ShowBuildSign();
    void HideBuildSign();
    void ShowResearch();
    void StartResearchBefore(int roomId);
    void OnResearchRemoved();
    void PlayBuildEffect() const;

    std::shared_ptr<GroupRoomData> GroupData;
    std::vector<RowPtr<std_GroupRoom_data>> groupRoomDatas;
    std::vector<RowPtr<std_RoomResearch_data>> research_Datas;
    std::vector<Owned<Room>> rooms;
    Owned<RoomBuildAdds> roomBuildAdds;
    Owned<GroupResearch> groupResearch;
};

using IRoomGroup = RoomGroup;

}  // namespace ringside
