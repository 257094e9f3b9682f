#pragma once

#include "club/rooms/RoomData.h"

namespace ringside {

/// Keeps every world's room records, and their save file.
class RoomDataManager {
public:
    static constexpr int MaxLv = 800;

    static void ReadLocalData();
    /// Does nothing before the file was read.
    static void SaveLocalData();
    /// A world that has no record is given an empty one.
    static std::shared_ptr<GroupRoomData> GetGroupRoomData(int id);
    /// Null when the world has no record.
    static std::shared_ptr<const GroupRoomData> FindGroupRoomData(int id);
    /// Null when the world has no such room, or the file was not read.
    static std::shared_ptr<RoomData> FindRoomData(int world, int roomId);
    static int RoomCount(int world);
    /// Every world's rooms.
    static std::vector<std::shared_ptr<RoomData>> AllRooms();
    static bool IsRead();

    /// The room whose level window was asked for last.
    static std::shared_ptr<RoomData> LvRoomData();
    static void SetLvRoomData(std::shared_ptr<RoomData> data);
    static bool isOpenRoomLVUI();
    static void SetIsOpenRoomLVUI(bool isOpen);
};

}  // namespace ringside
